export default function NoteWindow() {
  return null;
}
