import { useState } from "preact/hooks";
import { today } from "../../lib/clock";

/** The day that the user has turned to. At midnight the calendar goes back to showing today. */
export function useChosenDay() {
  const now = today();
  const [chosen, setChosen] = useState({ date: now, on: now });
  return [chosen.on === now ? chosen.date : now, (date: string) => setChosen({ date, on: now })] as const;
}
