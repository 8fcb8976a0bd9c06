import "./good-days.css";
import { CalendarSearch, Check, Plus } from "lucide-preact";
import { useState } from "preact/hooks";
import { useQuery } from "../../../api/hooks";
import { type AuspiciousDay, findAuspiciousDays } from "../../../api/lunar";
import { Badge, Button, Card, EmptyState, IconButton, Loaded, MonthNav, RadioGroup, Section } from "../../../controls";
import { today } from "../../../lib/clock";
import { addMonths, clampDate, formatDate, formatLongDate, splitIso } from "../../../lib/dates";
import { splitHour } from "../../../lib/days";
import { cx, details } from "../../../lib/text";
import { addEvent } from "../events/editing";
import { navigate } from "../route";
import { Converter } from "./Converter";

const PURPOSES = [
  { value: "", label: "Mọi việc" },
  { value: "cuoi_hoi", label: "Cưới hỏi" },
  { value: "khai_truong", label: "Khai trương" },
  { value: "dong_tho", label: "Động thổ" },
  { value: "nhap_trach", label: "Nhập trạch" },
  { value: "xuat_hanh", label: "Xuất hành" },
  { value: "ky_hop_dong", label: "Ký hợp đồng" },
  { value: "cau_tai", label: "Cầu tài" },
];

function GoodDay({ day, plan }: { day: AuspiciousDay; plan: string }) {
  const date = day.solar_date;
  const hours = day.hoang_dao_hours.map(splitHour);
  return (
    <li class={cx("good-day", date < today() && "good-day-past")}>
      <button
        type="button"
        class="good-day-leaf"
        data-tip={`Xem ngày ${formatDate(date)} trên lịch`}
        onClick={() => navigate(`home?date=${date}`)}
      >
        <b>{splitIso(date).day}</b>
        <span>{day.lunar_label} ÂL</span>
      </button>
      <div class="grow">
        <div class="row wrap">
          <h3>{formatLongDate(date)}</h3>
          <span class="muted small">
            {details(`Ngày ${day.can_chi_day}`, day.truc_name, date < today() && "Đã qua")}
          </span>
        </div>
        <ul class="good-day-reasons">
          {day.reasons.map((reason) => (
            <li key={reason}>
              <Check size={13} strokeWidth={2.5} />
              {reason}
            </li>
          ))}
        </ul>
        <p class="good-day-hours muted small">
          Giờ tốt:{" "}
          {hours.map(({ name, span }) => (
            <span key={name}>
              {name} {span}
            </span>
          ))}
        </p>
      </div>
      <Badge tone={day.score >= 90 ? "good" : undefined}>{day.score} điểm</Badge>
      <IconButton
        icon={Plus}
        label={`Thêm sự kiện vào ngày ${formatDate(date)}`}
        onClick={() => addEvent(date, { title: plan })}
      />
    </li>
  );
}

export function GoodDays() {
  const [date, setDate] = useState(today());
  const [purpose, setPurpose] = useState("");
  const { year, month } = splitIso(date);
  const found = useQuery(() => findAuspiciousDays(year, month, purpose), [year, month, purpose]);
  const plan = PURPOSES.find((option) => purpose && option.value === purpose)?.label ?? "";

  return (
    <Section fill title="Ngày tốt" subtitle="Chọn ngày theo việc định làm, và đổi ngày âm – dương">
      <div class="good-days">
        <Card flush>
          <div class="good-days-search stack">
            <MonthNav date={date} onChange={setDate} />
            <RadioGroup class="chips" label="Việc định làm" options={PURPOSES} value={purpose} onChange={setPurpose} />
          </div>
          <Loaded query={found}>
            {(days) =>
              days.length > 0 ? (
                <ol key={days} class="good-days-list" aria-label="Ngày tốt, tốt nhất xếp trước">
                  {days.map((day) => (
                    <GoodDay key={day.solar_date} day={day} plan={plan} />
                  ))}
                </ol>
              ) : (
                <EmptyState icon={CalendarSearch} text="Tháng này không có ngày nào thật hợp cho việc đó.">
                  <Button onClick={() => setDate(clampDate(addMonths(date, 1)))}>Xem tháng sau</Button>
                </EmptyState>
              )
            }
          </Loaded>
        </Card>
        <Converter />
      </div>
    </Section>
  );
}
