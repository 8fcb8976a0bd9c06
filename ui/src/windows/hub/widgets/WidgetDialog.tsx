import { useState } from "preact/hooks";
import type { WidgetConfig } from "../../../api/widgets";
import { attempt, Button, Dialog, FieldGroup, Segmented, Switch } from "../../../controls";
import type { WidgetKind } from "../../../widgets/catalog";
import { LAYERS, layerOf } from "../../../widgets/layers";
import { OpacitySlider } from "../../../widgets/OpacitySlider";
import { changeWidget } from "../../../widgets/store";
import { OPTION_FORMS } from "./optionForms";
import { WidgetPreview } from "./WidgetPreview";

/** Every change is applied at once, so the widget on the desktop is its own preview. */
export function WidgetDialog({
  kind,
  config,
  onClose,
}: {
  kind: WidgetKind;
  config: WidgetConfig;
  onClose: () => void;
}) {
  const [dragged, setDragged] = useState<{ opacity: number; from: number }>();
  const opacity = dragged?.from === config.opacity ? dragged.opacity : config.opacity;
  const change = (fields: Partial<WidgetConfig>, options?: object) => attempt(changeWidget(kind.id, fields, options));
  const OptionForm = OPTION_FORMS[kind.id];

  const footer = (
    <Button variant="primary" onClick={onClose}>
      Xong
    </Button>
  );

  return (
    <Dialog title={kind.name} width={760} footer={footer} onClose={onClose}>
      <div class="widget-settings">
        <WidgetPreview kind={kind} config={{ ...config, opacity }} room={[296, 330]} />
        <div class="stack">
          <Switch label="Hiện trên màn hình" value={config.enabled} onChange={(enabled) => change({ enabled })} />
          {OptionForm && <OptionForm settings={config.settings} onChange={(options) => change({}, options)} />}
          <FieldGroup label="Lớp hiển thị">
            <Segmented
              label="Lớp hiển thị"
              options={LAYERS}
              value={layerOf(config)}
              onChange={(z_mode) => change({ z_mode })}
            />
          </FieldGroup>
          <OpacitySlider
            overCard={kind.id === "countdown"}
            value={opacity}
            onChange={(value) => setDragged({ opacity: value, from: config.opacity })}
            onCommit={(value) => change({ opacity: value })}
          />
          <Switch label="Khóa vị trí và kích thước" value={config.locked} onChange={(locked) => change({ locked })} />
        </div>
      </div>
    </Dialog>
  );
}
