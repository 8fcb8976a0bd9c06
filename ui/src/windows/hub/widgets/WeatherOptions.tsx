import { MapPin } from "lucide-preact";
import { useEffect, useState } from "preact/hooks";
import { type GeoPlace, searchWeatherCities } from "../../../api/feeds";
import { useQuery } from "../../../api/hooks";
import { FailureNotice, FieldGroup, SearchBox, Segmented } from "../../../controls";
import { details } from "../../../lib/text";
import { WEATHER_OPTIONS } from "../../../widgets/options";
import { bindOptions, type OptionFormProps } from "./bindOptions";

const TYPING_PAUSE_MS = 400;
const UNITS = ["C", "F"].map((value) => ({ value, label: `°${value}` }));

function Places({ name, onChoose }: { name: string; onChoose: (place: GeoPlace) => void }) {
  const [settled, setSettled] = useState("");
  useEffect(() => {
    const timer = setTimeout(() => setSettled(name), TYPING_PAUSE_MS);
    return () => clearTimeout(timer);
  }, [name]);
  const { data = [], error, loading } = useQuery(() => searchWeatherCities(settled), [settled]);

  if (loading || settled !== name) return <p class="muted small">Đang tìm…</p>;
  if (error) return <FailureNotice error={error} />;
  if (data.length === 0) return <p class="muted small">Không tìm thấy nơi nào tên “{name}”.</p>;
  return (
    <ul class="places" aria-label="Địa điểm tìm được">
      {data.map((place, index) => (
        <li key={index}>
          <button type="button" class="menu-item" onClick={() => onChoose(place)}>
            <MapPin size={14} />
            <span class="ellipsis">
              {place.name} <span class="muted small">{details(place.admin1, place.country)}</span>
            </span>
          </button>
        </li>
      ))}
    </ul>
  );
}

export function WeatherOptions(props: OptionFormProps) {
  const bind = bindOptions(props, WEATHER_OPTIONS);
  const [typed, setTyped] = useState("");

  function choose({ name, latitude, longitude }: GeoPlace) {
    props.onChange({ location_name: name, latitude, longitude });
    setTyped("");
  }

  return (
    <FieldGroup label={`Địa điểm: ${bind("location_name").value}`}>
      <div class="row">
        <SearchBox class="grow" label="Tìm nơi khác" value={typed} onChange={setTyped} />
        <Segmented label="Đơn vị" options={UNITS} {...bind("unit")} />
      </div>
      {typed.trim() && <Places name={typed.trim()} onChoose={choose} />}
    </FieldGroup>
  );
}
