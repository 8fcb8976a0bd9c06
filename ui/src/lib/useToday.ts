import { today } from "./clock";
import { useDays } from "./useDays";

/** Today with its lunar date and holidays; undefined for the moment that they take to load. */
export function useToday() {
  const date = today();
  return useDays(date, date).data?.get(date);
}
