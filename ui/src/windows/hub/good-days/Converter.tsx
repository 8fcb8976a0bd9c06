import { ArrowLeftRight } from "lucide-preact";
import { useState } from "preact/hooks";
import { useQuery } from "../../../api/hooks";
import type { LunarDayInfo } from "../../../api/lunar";
import { Button, Card, DateField, Facts, Notice, Segmented, Switch } from "../../../controls";
import { today } from "../../../lib/clock";
import { clampDate, formatDate, splitIso } from "../../../lib/dates";
import { formatLunarDate, lunarDateOf, lunarDayName, solarDateOf } from "../../../lib/days";
import { lookUpDate } from "../otherCalendar";
import { navigate } from "../route";

const DIRECTIONS = [
  { value: false, label: "Dương → Âm" },
  { value: true, label: "Âm → Dương" },
];

function Answer({ info, toSolar, shortened }: { info: LunarDayInfo; toSolar: boolean; shortened: boolean }) {
  const solar = solarDateOf(info);
  return (
    <>
      <div class="converted selectable">
        <strong>{toSolar ? formatDate(solar) : lunarDayName(info)}</strong>
        <span>{toSolar ? `${info.day_of_week_vi}, dương lịch` : formatLunarDate(info)}</span>
      </div>
      {shortened && <Notice tone="warning">Tháng này chỉ có 29 ngày, nên kết quả là của ngày 29.</Notice>}
      <Facts
        facts={[
          ["Ngày", info.can_chi_day],
          ["Tháng", info.can_chi_month],
          ["Năm", info.can_chi_year],
          ["Tiết khí", info.tiet_khi],
        ]}
      />
      <Button disabled={solar !== clampDate(solar)} onClick={() => navigate(`home?date=${solar}`)}>
        Xem trên lịch
      </Button>
    </>
  );
}

export function Converter() {
  const [asked, setAsked] = useState({ date: today(), lunar: false, leap: false });
  const { data, error } = useQuery(
    async () => ({ ...asked, info: await lookUpDate(asked.date, asked.lunar, asked.leap) }),
    [asked],
  );

  /** The last answer becomes the question. */
  function turn(lunar: boolean) {
    if (data)
      setAsked({ lunar, date: (lunar ? lunarDateOf : solarDateOf)(data.info), leap: lunar && data.info.is_leap });
  }

  return (
    <Card title="Đổi ngày" icon={ArrowLeftRight} class="converter">
      <Segmented label="Chiều đổi" options={DIRECTIONS} value={asked.lunar} onChange={turn} />
      <DateField
        label={asked.lunar ? "Ngày âm lịch" : "Ngày dương lịch"}
        lunar={asked.lunar}
        value={asked.date}
        onChange={(date) => setAsked({ ...asked, date })}
      />
      {asked.lunar && (
        <Switch label="Tháng nhuận" value={asked.leap} onChange={(leap) => setAsked({ ...asked, leap })} />
      )}
      <div class="stack" aria-live="polite">
        {error ? (
          <Notice tone="danger">{error}</Notice>
        ) : (
          data && (
            <Answer
              info={data.info}
              toSolar={data.lunar}
              shortened={data.lunar && splitIso(data.date).day !== data.info.lunar_day}
            />
          )
        )}
      </div>
    </Card>
  );
}
