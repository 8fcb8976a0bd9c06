import { LayoutGrid } from "lucide-preact";
import { useState } from "preact/hooks";
import { useAction } from "../../../api/hooks";
import type { ZMode } from "../../../api/widgets";
import { Button, Card, Notice, Segmented, Switch, toast } from "../../../controls";
import { updateSettings } from "../../../theme/settings";
import { LAYERS } from "../../../widgets/layers";
import { OpacitySlider } from "../../../widgets/OpacitySlider";

/** What every widget has when it is new. One widget's own choice would spread to all of them. */
const SHARED = { z_mode: "desktop" as ZMode, locked: false, opacity: 0.62 };

function OptionsForm() {
  const [layer, setLayer] = useState(SHARED.z_mode);
  const [locked, setLocked] = useState(SHARED.locked);
  const [opacity, setOpacity] = useState(SHARED.opacity);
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
      <OptionsForm />
    </Card>
  );
}
