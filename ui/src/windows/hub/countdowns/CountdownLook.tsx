import { ImagePlus, X } from "lucide-preact";
import { useRef } from "preact/hooks";
import type { CountdownItem } from "../../../api/countdowns";
import { attempt, Button, ColorWell, IconButton, RadioGroup, Slider } from "../../../controls";
import { formatPercent } from "../../../lib/text";
import type { Draft } from "../../../lib/useDraft";

const look = (label: string, back_color: string, time_color: string, label_color: string, title_color: string) => ({
  value: back_color,
  label,
  colors: { back_color, time_color, label_color, title_color },
});

export const LOOKS = [
  look("Đêm", "#0f172a", "#fbbf24", "#cbd5e1", "#f8fafc"),
  look("Tết", "#8f1414", "#fde047", "#fee2e2", "#ffffff"),
  look("Rừng", "#0b3b2e", "#86efac", "#d1fae5", "#ffffff"),
  look("Hồng", "#ffe4e9", "#9f1239", "#6b2138", "#4c0519"),
  look("Giấy", "#faf6ec", "#1c1917", "#44403c", "#1c1917"),
] as const;

const COLORS = [
  ["back_color", "Nền"],
  ["time_color", "Con số"],
  ["label_color", "Nhãn"],
  ["title_color", "Tiêu đề"],
  ["outline_color", "Viền chữ"],
] as const;

const IMAGE_SIDE = 900;
const OPACITY_OVER_IMAGE = 0.55;

/** The picture is stored in the record and travels in backups, so it is scaled down first. */
async function toDataUrl(file: File) {
  const image = await createImageBitmap(file).catch(() => Promise.reject("Không đọc được ảnh này."));
  const scale = Math.min(1, IMAGE_SIDE / Math.max(image.width, image.height));
  const canvas = document.createElement("canvas");
  canvas.width = Math.ceil(image.width * scale);
  canvas.height = Math.ceil(image.height * scale);
  canvas.getContext("2d")?.drawImage(image, 0, 0, canvas.width, canvas.height);
  image.close();
  return canvas.toDataURL("image/jpeg", 0.82);
}

export function CountdownLook({ draft, update, bind }: Draft<CountdownItem>) {
  const picker = useRef<HTMLInputElement>(null);

  async function takeImage(input: HTMLInputElement) {
    const file = input.files?.[0];
    input.value = "";
    if (file) update({ bg_image: await toDataUrl(file), opacity: Math.min(draft.opacity, OPACITY_OVER_IMAGE) });
  }

  return (
    <>
      <div class="row">
        <RadioGroup
          class="swatches grow"
          label="Mẫu màu"
          options={LOOKS}
          value={draft.back_color}
          onChange={(value) => update(LOOKS.find((option) => option.value === value)?.colors ?? {})}
        >
          {({ colors }) => (
            <span style={{ background: `linear-gradient(135deg, ${colors.back_color} 62%, ${colors.time_color} 0)` }} />
          )}
        </RadioGroup>
        <input
          ref={picker}
          type="file"
          accept="image/*"
          hidden
          onChange={(event) => attempt(takeImage(event.currentTarget))}
        />
        <Button small icon={ImagePlus} onClick={() => picker.current?.click()}>
          Ảnh nền
        </Button>
        {draft.bg_image && <IconButton small icon={X} label="Bỏ ảnh nền" onClick={() => update({ bg_image: "" })} />}
      </div>
      <div class="countdown-colors">
        {COLORS.map(([key, name]) => (
          <label key={key}>
            <ColorWell label={`Màu ${name.toLowerCase()}`} {...bind(key)} />
            {name}
          </label>
        ))}
      </div>
      <div class="columns">
        <Slider label="Độ đậm của thẻ" min={0} max={1} step={0.01} format={formatPercent} {...bind("opacity")} />
        <Slider label="Độ dày viền chữ" min={0} max={4} {...bind("outline_width")} />
      </div>
    </>
  );
}
