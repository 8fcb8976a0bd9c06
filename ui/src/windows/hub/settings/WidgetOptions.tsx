import { LayoutGrid } from "lucide-preact";
import { useState } from "preact/hooks";
import { useAction, useQuery } from "../../../api/hooks";
import { listWidgets, type WidgetConfig } from "../../../api/widgets";
import { Button, Card, Loaded, Notice, Segmented, Switch, toast } from "../../../controls";
import { updateSettings } from "../../../theme/settings";
import { LAYERS, layerOf } from "../../../widgets/layers";
import { OpacitySlider } from "../../../widgets/OpacitySlider";

function OptionsForm({ sample }: { sample?: WidgetConfig }) {
  const [layer, setLayer] = useState(sample ? layerOf(sample) : "desktop");
  const [locked, setLocked] = useState(sample?.locked ?? false);
  const [opacity, setOpacity] = useState(sample?.opacity ?? 1);
  const { run, busy, error } = useAction();

  async function apply() {
    await updateSettings({ global_z_mode: layer, global_locked: locked, global_opacity: opacity });
    toast("Đã áp dụng cho mọi widget");
  }

  return (
    <>
      <Segmented label="Lớp hiển thị" options={LAYERS} value={layer} onChange={setLayer} />
      <OpacitySlider value={opacity} onChange={setOpacity} />
      <Switch label="Khóa vị trí" value={locked} onChange={setLocked} />
      {error && <Notice tone="danger">{error}</Notice>}
      <Button busy={busy} onClick={() => run(apply)}>
        Áp dụng cho mọi widget
      </Button>
    </>
  );
}

/** Applied by a button, since it replaces what was set for each widget by itself. */
export function WidgetOptions() {
  return (
    <Card title="Tùy chọn chung của widget" icon={LayoutGrid}>
      <Loaded query={useQuery(listWidgets)}>
        {(widgets) => <OptionsForm sample={widgets.find((widget) => widget.enabled) ?? widgets[0]} />}
      </Loaded>
    </Card>
  );
}
