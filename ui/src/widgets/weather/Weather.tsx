import "./Weather.css";
import { CloudOff, WifiOff } from "lucide-preact";
import { getWeather, type WeatherData } from "../../api/feeds";
import { useQuery } from "../../api/hooks";
import { useNow } from "../../lib/clock";
import { isoOf } from "../../lib/dates";
import { details } from "../../lib/text";
import { readOptions, WEATHER_OPTIONS } from "../options";
import { Unanswered } from "../parts";
import type { WidgetProps } from "../types";
import { useRefresh } from "../useRefresh";
import { describeAge, reportAgeMinutes } from "./age";
import { WeatherIcon } from "./WeatherIcon";

const REFRESH_MINUTES = 20;
const RETRY_MINUTES = 2;

type Report = Pick<
  WeatherData,
  "location_name" | "unit" | "current_temp" | "feels_like" | "humidity" | "weather_code" | "description" | "is_day"
> & { daily: Omit<WeatherData["daily"][number], "sunrise" | "sunset">[] };

const SAMPLE: Report = {
  location_name: "Hà Nội",
  unit: "C",
  current_temp: 27,
  feels_like: 29,
  humidity: 72,
  weather_code: 2,
  description: "Có mây rải rác",
  is_day: true,
  daily: [2, 0, 1, 61, 95, 3, 0].map((weather_code, index) => ({
    date: "",
    weekday: index < 6 ? `T${index + 2}` : "CN",
    weather_code,
    description: "",
    temp_max: 30 - (index % 4),
    temp_min: 23 - (index % 3),
    precip_prob: 0,
  })),
};

function WeatherReport({ report, staleFor }: { report: Report; staleFor?: number }) {
  return (
    <div class="weather">
      <div class="weather-now">
        <WeatherIcon code={report.weather_code} night={!report.is_day} />
        <b>
          {report.current_temp}
          <sup>°{report.unit}</sup>
        </b>
        <div class="grow">
          <h1 class="ellipsis">{report.location_name}</h1>
          <p class="ellipsis">{report.description}</p>
          {staleFor === undefined ? (
            <p class="ellipsis muted">{details(`Cảm giác ${report.feels_like}°`, `Ẩm ${report.humidity}%`)}</p>
          ) : (
            <p class="ellipsis weather-stale" data-tip="Không kết nối được; đây là bản tin đã lưu">
              <WifiOff /> Tin cũ, {describeAge(staleFor)}
            </p>
          )}
        </div>
      </div>
      <ol class="weather-days" aria-label="Dự báo">
        {report.daily.map((day) => (
          <li key={day.weekday} data-tip={details(day.description, `khả năng mưa ${day.precip_prob}%`)}>
            {day.weekday}
            <WeatherIcon code={day.weather_code} />
            <p>
              <b>{day.temp_max}°</b> {day.temp_min}°
            </p>
          </li>
        ))}
      </ol>
    </div>
  );
}

function LiveWeather({ settings }: WidgetProps) {
  const { location_name, latitude, longitude, unit } = readOptions(settings, WEATHER_OPTIONS);
  const query = useQuery(async () => {
    const report = await getWeather(location_name, latitude, longitude, unit === "F" ? "F" : "C");
    // When a fetch fails the core answers with the last good report, which shows only by its time.
    return { report, cached: (reportAgeMinutes(report.updated_at, new Date()) ?? 0) > 1 };
  }, [location_name, latitude, longitude, unit]);
  useRefresh(query.error || query.data?.cached ? RETRY_MINUTES : REFRESH_MINUTES, query.reload);
  const now = useNow(60_000);
  if (!query.data || query.error) return <Unanswered query={query} icon={CloudOff} />;

  const { report, cached } = query.data;
  if (!cached) return <WeatherReport report={report} />;
  const daily = report.daily.filter((day) => day.date >= isoOf(now));
  return <WeatherReport report={{ ...report, daily }} staleFor={reportAgeMinutes(report.updated_at, now)} />;
}

export const Weather = (props: WidgetProps) =>
  props.sample ? <WeatherReport report={SAMPLE} /> : <LiveWeather {...props} />;
