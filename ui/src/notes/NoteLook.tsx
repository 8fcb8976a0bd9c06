import type { StickyNote } from "../api/notes";
import { Slider } from "../controls/Choice";
import { ColorField, ColorWell } from "../controls/ColorField";
import { FieldGroup, Select } from "../controls/Field";
import { formatPercent } from "../lib/text";
import { FONT_SIZE, FONTS, OPACITY, PAPERS, ZOOM } from "./paper";
import type { NoteSession } from "./session";

/** The controls for a note's colours, type and opacity. */
export function NoteLook({ session, note }: { session: NoteSession; note: StickyNote }) {
  function choosePaper(back_color: string) {
    const ink = PAPERS.find((paper) => paper.value === back_color)?.ink;
    session.edit(ink ? { back_color, fore_color: ink } : { back_color });
  }

  return (
    <>
      <ColorField label="Màu giấy" options={PAPERS} value={note.back_color} onChange={choosePaper} />
      <div class="row note-type">
        <div class="grow">
          <Select
            label="Phông chữ"
            options={FONTS}
            value={note.font_family}
            onChange={(font_family) => session.edit({ font_family })}
          />
        </div>
        <FieldGroup label="Màu chữ">
          <ColorWell label="Màu chữ" value={note.fore_color} onChange={(fore_color) => session.edit({ fore_color })} />
        </FieldGroup>
      </div>
      <div class="columns">
        <Slider
          label="Cỡ chữ"
          {...FONT_SIZE}
          value={note.font_size}
          onChange={(font_size) => session.edit({ font_size })}
        />
        <Slider
          label="Thu phóng"
          {...ZOOM}
          step={10}
          format={(zoom) => `${zoom}%`}
          value={note.zoom}
          onChange={(zoom) => session.edit({ zoom })}
        />
      </div>
      <Slider
        label="Độ đậm của nền"
        {...OPACITY}
        step={0.02}
        format={formatPercent}
        value={note.opacity}
        onChange={(opacity) => session.edit({ opacity })}
      />
    </>
  );
}
