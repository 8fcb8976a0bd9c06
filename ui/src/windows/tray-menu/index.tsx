export default function TrayMenuWindow() {
  return null;
}
