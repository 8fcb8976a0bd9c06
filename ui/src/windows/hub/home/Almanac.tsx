import { Check, X } from "lucide-preact";
import { Facts } from "../../../controls";
import { type Day, splitHour } from "../../../lib/days";

function Verdict({ good }: { good: boolean }) {
  const Icon = good ? Check : X;
  return (
    <span class={`verdict ${good ? "tone-good" : "tone-danger"}`} role="img" aria-label={good ? "Tốt" : "Xấu"}>
      <Icon size={12} strokeWidth={3} />
    </span>
  );
}

/** "Hải Trung Kim (Vàng trong biển)" with its gloss on a line of its own. */
function Glossed({ text }: { text: string }) {
  const [name, gloss] = text.split(/ \(|\)/);
  return (
    <>
      {name}
      <span class="gloss">{gloss}</span>
    </>
  );
}

export function Almanac({ day: { info, term } }: { day: Day }) {
  return (
    <>
      <section>
        <p class={`day-star ${info.hoang_dao_day ? "tone-good" : "tone-plain"}`}>
          {info.hoang_dao_day && <i class="good-day-mark" />}
          <strong class="grow">{info.hoang_dao_star}</strong>
          <span>{info.truc_name}</span>
        </p>
        <div class="day-advice">
          <Verdict good />
          <p>
            <strong>Nên:</strong> {info.good_works.join(", ")}
          </p>
          <Verdict good={false} />
          <p>
            <strong>Kỵ:</strong> {info.bad_works.join(", ")}
          </p>
        </div>
      </section>
      <section>
        <h3>Giờ hoàng đạo</h3>
        <ul class="good-hours">
          {info.hoang_dao_hours.map(splitHour).map(({ name, span }) => (
            <li key={name}>
              <strong>{name}</strong> <span class="muted">{span}</span>
            </li>
          ))}
        </ul>
      </section>
      <section>
        <h3>Can chi và tiết khí</h3>
        <Facts
          facts={[
            ["Ngày", info.can_chi_day],
            ["Tháng", `${info.can_chi_month} (${info.month_days === 30 ? "đủ" : "thiếu"})`],
            ["Năm", info.can_chi_year],
            ["Giờ đầu ngày", info.can_chi_hour],
            ["Tiết khí", term ? `${term} (bắt đầu)` : info.tiet_khi],
            ["Ngũ hành", <Glossed text={info.ngu_hanh_nap_am} />],
            ["Tuần trong năm", info.week_of_year],
          ]}
        />
      </section>
      <section>
        <h3>Giờ xuất hành</h3>
        {info.xuat_hanh_hours.map((hour) => (
          <div key={hour.slot} class="day-advice">
            <Verdict good={hour.is_good} />
            <div>
              <strong>{hour.name}</strong>
              <p class="small">{hour.slot}</p>
              <p class="muted small">{hour.desc}</p>
            </div>
          </div>
        ))}
      </section>
    </>
  );
}
