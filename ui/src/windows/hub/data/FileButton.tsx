import { Upload } from "lucide-preact";
import { useRef } from "preact/hooks";
import { Button } from "../../../controls";

interface FileButtonProps {
  accept: string;
  busy: boolean;
  onFile: (file: File) => void;
  children: string;
}

/** Lets the user choose one file. */
export function FileButton({ accept, busy, onFile, children }: FileButtonProps) {
  const input = useRef<HTMLInputElement>(null);

  function take(chooser: HTMLInputElement) {
    const file = chooser.files?.[0];
    // Or choosing the same file again would not count as a change.
    chooser.value = "";
    if (file) onFile(file);
  }

  return (
    <>
      <Button icon={Upload} busy={busy} onClick={() => input.current?.click()}>
        {children}
      </Button>
      <input ref={input} type="file" hidden accept={accept} onChange={(event) => take(event.currentTarget)} />
    </>
  );
}
