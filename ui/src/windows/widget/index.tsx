export default function WidgetWindow() {
  return null;
}
