export default function AlarmWindow() {
  return null;
}
