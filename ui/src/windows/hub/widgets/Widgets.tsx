import "./widgets.css";
import { LayoutDashboard, Lock, Settings2 } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { applyWidgetPack, autoArrangeAllWidgets, type WidgetConfig } from "../../../api/widgets";
import { attempt, Button, IconButton, Loaded, RadioGroup, Section, Switch } from "../../../controls";
import { WIDGET_KINDS, type WidgetKind } from "../../../widgets/catalog";
import { changeWidget, useWidgets } from "../../../widgets/store";
import type { SectionProps } from "../route";
import { PACKS, packOf } from "./packs";
import { WidgetDialog } from "./WidgetDialog";
import { WidgetPreview } from "./WidgetPreview";

function WidgetCard({
  kind,
  config,
  onConfigure,
}: {
  kind: WidgetKind;
  config: WidgetConfig;
  onConfigure: () => void;
}) {
  return (
    <li class="card widget-card">
      <WidgetPreview sample kind={kind} config={config} room={[188, 132]} />
      <div class="row">
        <h2 class="grow ellipsis">{kind.name}</h2>
        {config.locked && <Lock class="muted" size={13} role="img" aria-label="Đã khóa vị trí" />}
        <IconButton small icon={Settings2} label={`Cài đặt ${kind.name}`} onClick={onConfigure} />
        <Switch
          hideLabel
          label={kind.name}
          value={config.enabled}
          onChange={(enabled) => attempt(changeWidget(kind.id, { enabled }))}
        />
      </div>
    </li>
  );
}

export function Widgets({ params }: SectionProps) {
  const query = useWidgets();
  const [configuring, setConfiguring] = useState<string | null>(null);
  useEffect(() => setConfiguring(params.get("id")), [params]);

  const widgets = WIDGET_KINDS.flatMap((kind) => {
    const config = query.data?.find(({ widget_id }) => widget_id === kind.id);
    return config ? [{ kind, config }] : [];
  });
  const enabledIds = widgets.filter(({ config }) => config.enabled).map(({ kind }) => kind.id);
  const configured = widgets.find(({ kind }) => kind.id === configuring);
  const applyPack = (name: string) => attempt(applyWidgetPack(PACKS.find((pack) => pack.label === name)?.ids ?? []));

  return (
    <Section
      title="Widget"
      subtitle={`${enabledIds.length}/${WIDGET_KINDS.length} widget đang hiện trên màn hình`}
      actions={
        <Button icon={LayoutDashboard} onClick={() => attempt(autoArrangeAllWidgets(), "Đã xếp lại các widget")}>
          Tự sắp xếp
        </Button>
      }
    >
      <Loaded query={query}>
        {() => (
          <>
            <div class="row">
              <span class="muted small">Bộ có sẵn</span>
              <RadioGroup
                class="chips"
                label="Bộ widget"
                options={PACKS.map(({ label }) => ({ value: label, label }))}
                value={packOf(enabledIds)?.label ?? ""}
                onChange={applyPack}
              />
            </div>
            <ul class="widget-cards">
              {widgets.map((widget) => (
                <WidgetCard key={widget.kind.id} {...widget} onConfigure={() => setConfiguring(widget.kind.id)} />
              ))}
            </ul>
          </>
        )}
      </Loaded>
      {configured && <WidgetDialog key={configuring} {...configured} onClose={() => setConfiguring(null)} />}
    </Section>
  );
}
