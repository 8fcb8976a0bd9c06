/** Frees the decoder at once, instead of whenever the element is collected. */
export function releaseVideo(video: HTMLVideoElement) {
  video.removeAttribute("src");
  video.load();
}

function whenVideo(video: HTMLVideoElement, event: string): Promise<unknown> {
  return new Promise((resolve, reject) => {
    video.addEventListener(event, resolve);
    video.addEventListener("error", () => reject(video.error));
    setTimeout(() => reject(new Error(`no ${event}`)), 30_000);
  });
}

/** A JPEG data address of an early frame. Rejects with a MediaError when the video cannot be played. */
export async function captureFrame(address: string, width: number): Promise<string> {
  const video = Object.assign(document.createElement("video"), { muted: true, preload: "auto" });
  video.crossOrigin = "anonymous";
  video.src = address;
  try {
    await whenVideo(video, "loadeddata");
    // Many videos fade in from black.
    video.currentTime = Math.min(1, video.duration / 2);
    await whenVideo(video, "seeked");
    const height = Math.round((width * video.videoHeight) / video.videoWidth);
    const canvas = Object.assign(document.createElement("canvas"), { width, height });
    canvas.getContext("2d")?.drawImage(video, 0, 0, width, height);
    return canvas.toDataURL("image/jpeg", 0.82);
  } finally {
    releaseVideo(video);
  }
}
