import { useState } from "preact/hooks";
import { useAction } from "../../../api/hooks";
import { Notice } from "../../../controls";

/** What a piece of work has to tell. Nothing when there is nothing to say. */
export type Report = { tone: "good" | "warning"; text: string } | undefined;

export const done = (text: string): Report => ({ tone: "good", text });

/** The work of one card's buttons: one piece at a time, with its report or its error left standing. */
export function useTransfer<Name extends string>() {
  const { run, busy, error } = useAction();
  const [last, setLast] = useState<{ name?: Name; report?: Report }>({});

  const start = (name: Name, work: () => Promise<Report>) =>
    run(async () => {
      setLast({ name });
      setLast({ report: await work() });
    });

  const notice = error ? (
    <Notice tone="danger">{error}</Notice>
  ) : (
    last.report && <Notice tone={last.report.tone}>{last.report.text}</Notice>
  );
  // For news that comes after the work, such as a file that the user has since saved.
  const tell = (report: Report) => setLast((now) => ({ ...now, report }));
  return { start, tell, isBusy: (name: Name) => busy && last.name === name, notice };
}
