import type { CSSProperties } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import { mediaAddress, playsThroughGStreamer } from "../../api/wallpaper";
import { releaseVideo } from "../../lib/video";

const RETRY_MS = 15_000;

interface Props {
  url: string;
  paused: boolean;
  volume: number;
  rate: number;
  style: CSSProperties;
}

async function play(video: HTMLVideoElement) {
  try {
    await video.play();
  } catch (error) {
    // Where sound needs a click, which a wallpaper never gets, a silent video is better than a still one.
    if ((error as DOMException).name !== "NotAllowedError" || video.muted) return;
    video.muted = true;
    await play(video);
  }
}

/** Plays one address for ever; give it a new key for another. */
export function LoopingVideo({ url, paused, volume, rate, style }: Props) {
  const element = useRef<HTMLVideoElement>(null);
  const retry = useRef<number>(undefined);

  function sync() {
    const video = element.current;
    if (!video) return;
    video.volume = volume;
    video.muted = volume === 0;
    if (video.playbackRate !== rate) video.playbackRate = rate;
    if (paused) video.pause();
    else void play(video);
  }

  // Nobody is there to press reload when a drive comes back or the decoder was lost in sleep.
  function retryLater() {
    retry.current = window.setTimeout(() => element.current?.load(), RETRY_MS);
  }

  useLayoutEffect(sync, [paused, volume, rate]);
  useLayoutEffect(() => {
    const video = element.current;
    return () => {
      clearTimeout(retry.current);
      if (video) releaseVideo(video);
    };
  }, []);

  return (
    <video
      ref={element}
      src={mediaAddress(url)}
      style={style}
      preload="auto"
      muted
      // With `loop`, a pause near the end deadlocks WebKit's web process, and every window with it.
      loop={!playsThroughGStreamer()}
      onEnded={sync}
      onLoadedMetadata={sync}
      onError={retryLater}
    />
  );
}
