function intervalText(minutes: number) {
  if (minutes % 1440 === 0) return `${minutes / 1440} ngày`;
  return minutes % 60 === 0 ? `${minutes / 60} giờ` : `${minutes} phút`;
}

/** The usual times between two wallpapers, up to `longest` minutes, with the stored one among them. */
export function intervalOptions(stored: number, longest: number) {
  const usual = [1, 5, 10, 15, 30, 60, 180, 360, 720, 1440, 10080].filter((minutes) => minutes <= longest);
  return [...new Set([...usual, stored])].sort((a, b) => a - b).map((value) => ({ value, label: intervalText(value) }));
}
