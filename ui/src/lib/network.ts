// How the feeds and the video downloads begin an error when no connection was made; the rest is the transport's own
// words, which are in English and mean little to most users.
const CONNECTION_FAILURES = [
  "Lỗi kết nối thời tiết: ",
  "Lỗi tìm kiếm địa điểm: ",
  "Không thể kết nối máy chủ cập nhật: ",
  "Không thể tải video nền động từ máy chủ: ",
  "Mất kết nối trong khi tải video: ",
];

/** Whether a command's error says that its server could not be reached. */
export const isConnectionFailure = (error: string) => CONNECTION_FAILURES.some((start) => error.startsWith(start));
