/** Minutes since a report's "14:05 21/12". It names no year, so the latest such time in the past is meant. */
export function reportAgeMinutes(updatedAt: string, now: Date): number | undefined {
  const match = /^(\d\d):(\d\d) (\d\d)\/(\d\d)$/.exec(updatedAt);
  if (!match) return undefined;
  const [hour, minute, day, month] = match.slice(1).map(Number) as [number, number, number, number];
  const ageIn = (year: number) => (now.getTime() - new Date(year, month - 1, day, hour, minute).getTime()) / 60_000;
  const age = ageIn(now.getFullYear());
  // A report that is a little ahead of us only means that a clock was set back.
  return Math.floor(Math.max(age < -24 * 60 ? ageIn(now.getFullYear() - 1) : age, 0));
}

export function describeAge(minutes: number): string {
  if (minutes < 60) return `${minutes} phút trước`;
  if (minutes < 24 * 60) return `${Math.floor(minutes / 60)} giờ trước`;
  return `${Math.floor(minutes / (24 * 60))} ngày trước`;
}
