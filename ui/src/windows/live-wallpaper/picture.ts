import type { CSSProperties } from "preact";
import type { LiveWallpaperConfig } from "../../api/wallpaper";

/** An untouched picture gets no filter at all, so that the browser can hand the video straight to the screen. */
export function pictureStyle({ fit_mode, brightness, blur_px, dim_opacity }: LiveWallpaperConfig): CSSProperties {
  const filters = [brightness !== 100 && `brightness(${brightness}%)`, blur_px > 0 && `blur(${blur_px}px)`];
  return {
    objectFit: fit_mode === "contain" || fit_mode === "fill" ? fit_mode : "cover",
    filter: filters.filter(Boolean).join(" "),
    // The ground is black, so letting it through dims.
    opacity: 1 - dim_opacity / 100,
    // A blur fades out at the edges; those go off the screen.
    "--overscan": `${blur_px * 2}px`,
  };
}
