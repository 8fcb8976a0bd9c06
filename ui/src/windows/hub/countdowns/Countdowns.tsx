import "./countdowns.css";
import { Hourglass, Pencil, Plus } from "lucide-preact";
import { useState } from "preact/hooks";
import { type CountdownItem, listCountdowns } from "../../../api/countdowns";
import { useQuery } from "../../../api/hooks";
import { Button, CountdownCard, EmptyState, IconButton, Loaded, Section } from "../../../controls";
import { today } from "../../../lib/clock";
import { blankCountdown, CountdownEditor } from "./CountdownEditor";

export function Countdowns() {
  const countdowns = useQuery(listCountdowns, [], ["countdowns-changed"]);
  const [edited, setEdited] = useState<CountdownItem | null>(null);
  const add = () => setEdited(blankCountdown(today()));

  return (
    <Section
      title="Đếm ngược"
      subtitle="Còn bao lâu nữa đến những ngày bạn mong chờ"
      actions={
        <Button variant="primary" icon={Plus} onClick={add}>
          Thêm đếm ngược
        </Button>
      }
    >
      <Loaded query={countdowns}>
        {(items) =>
          items.length > 0 ? (
            <ul class="countdowns">
              {items.map((countdown) => (
                <li key={countdown.id} class="card">
                  <div class="countdown-stage" onClick={() => setEdited(countdown)}>
                    <CountdownCard countdown={countdown} />
                  </div>
                  <div class="row">
                    <h2 class="grow ellipsis">{countdown.title}</h2>
                    <IconButton icon={Pencil} label={`Sửa ${countdown.title}`} onClick={() => setEdited(countdown)} />
                  </div>
                </li>
              ))}
            </ul>
          ) : (
            <EmptyState icon={Hourglass} text="Bạn chưa đếm ngược đến ngày nào.">
              <Button icon={Plus} onClick={add}>
                Tạo đếm ngược
              </Button>
            </EmptyState>
          )
        }
      </Loaded>
      {edited && <CountdownEditor countdown={edited} onClose={() => setEdited(null)} />}
    </Section>
  );
}
