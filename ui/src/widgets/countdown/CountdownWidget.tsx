import "./CountdownWidget.css";
import { Hourglass } from "lucide-preact";
import { listCountdowns } from "../../api/countdowns";
import { useQuery } from "../../api/hooks";
import { CountdownCard } from "../../controls/CountdownCard";
import { COUNTDOWN_OPTIONS, readOptions } from "../options";
import { showInHub, Unanswered, WidgetMessage } from "../parts";
import type { WidgetProps } from "../types";

// How dark the wallpaper under the card turns at the widget's full opacity.
const DIM_AT_FULL = 0.6;

export const useCountdowns = () => useQuery(listCountdowns, [], ["countdowns-changed"]);

export function CountdownWidget({ settings, opacity }: WidgetProps) {
  const { countdown_id } = readOptions(settings, COUNTDOWN_OPTIONS);
  const query = useCountdowns();
  if (!query.data || query.error) return <Unanswered query={query} />;

  const countdown = query.data.find(({ id }) => id === countdown_id) ?? query.data[0];
  if (countdown) return <CountdownCard countdown={countdown} dim={DIM_AT_FULL * opacity} />;
  return (
    <WidgetMessage
      icon={Hourglass}
      text="Chưa có ngày nào để đếm ngược."
      action="Tạo đếm ngược"
      onAction={() => showInHub("countdowns")}
    />
  );
}
