import "./Quotation.css";
import { Quote, RefreshCw } from "lucide-preact";
import { useCallback, useState } from "preact/hooks";
import { useQuery } from "../../api/hooks";
import { listQuotations } from "../../api/quotations";
import { IconButton } from "../../controls/Button";
import { settings as appSettings } from "../../theme/settings";
import { QUOTATION_OPTIONS, readOptions } from "../options";
import { showInHub, Unanswered, WidgetMessage } from "../parts";
import type { WidgetProps } from "../types";
import { useRefresh } from "../useRefresh";

/** Longer sayings are set smaller, so that all of one shows. */
const textSize = (length: number) => Math.min(Math.max(Math.sqrt(135 / length), 0.8), 1.3);

export function Quotation({ settings }: WidgetProps) {
  const lang = appSettings.value.quotation_lang === "en" ? "en" : "vi";
  const query = useQuery(() => listQuotations(lang), [lang], ["quotations-changed"]);
  const [turn, setTurn] = useState(() => Math.floor(Math.random() * 10_000));
  const next = useCallback(() => setTurn((last) => last + 1), []);
  useRefresh(Math.max(readOptions(settings, QUOTATION_OPTIONS).change_minutes, 1), next);
  if (!query.data || query.error) return <Unanswered query={query} />;

  const active = query.data.filter((quotation) => quotation.active);
  const shown = active[turn % active.length];
  if (!shown) {
    const choose = () => showInHub("quotations");
    return (
      <WidgetMessage icon={Quote} text="Chưa có danh ngôn nào được bật." action="Chọn danh ngôn" onAction={choose} />
    );
  }
  return (
    <figure class="quotation">
      <Quote />
      <blockquote class="clamp" lang={lang} style={{ fontSize: `${textSize(shown.content.length)}em` }}>
        {shown.content}
      </blockquote>
      <figcaption class="ellipsis">{shown.author}</figcaption>
      <IconButton class="widget-on-hover" icon={RefreshCw} label="Câu khác" onClick={next} />
    </figure>
  );
}
