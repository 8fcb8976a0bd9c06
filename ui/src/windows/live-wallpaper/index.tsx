export default function LiveWallpaperWindow() {
  return null;
}
