export default function HubWindow() {
  return null;
}
