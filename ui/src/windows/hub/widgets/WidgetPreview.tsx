import type { WidgetConfig } from "../../../api/widgets";
import type { WidgetKind } from "../../../widgets/catalog";
import { WidgetPane } from "../../../widgets/WidgetPane";

interface WidgetPreviewProps {
  kind: WidgetKind;
  config: WidgetConfig;
  room: [width: number, height: number];
  sample?: boolean;
}

/** The widget itself, shrunk to fit `room` and out of reach of the pointer and the keyboard. */
export function WidgetPreview({ kind, config, room, sample }: WidgetPreviewProps) {
  const [width, height] = kind.size;
  const scale = Math.min(room[0] / width, room[1] / height, 1);
  return (
    <div class="widget-preview" style={{ height: `${room[1] + 24}px` }} inert aria-hidden="true">
      <div style={{ width: `${width}px`, height: `${height}px`, transform: `translate(-50%, -50%) scale(${scale})` }}>
        <WidgetPane preview sample={sample} kind={kind} config={config} />
      </div>
    </div>
  );
}
