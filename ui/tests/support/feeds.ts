import { addDays, isoOf } from "../../src/lib/dates";
import { REFUSE, type StandInRequest, standIn } from "./servers";

const HOSTS = ["api.open-meteo.com", "geocoding-api.open-meteo.com", "query1.finance.yahoo.com"];

const QUOTES: Record<string, [name: string, price: number, previous: number, currency: string]> = {
  "FPT.VN": ["FPT Corporation", 118_400, 116_900, "VND"],
  AAPL: ["Apple Inc.", 227.48, 229.1, "USD"],
  "BTC-USD": ["Bitcoin USD", 104_312.55, 101_870, "USD"],
};

function forecast(query: URLSearchParams) {
  const inUnit = (celsius: number) => (query.get("temperature_unit") === "fahrenheit" ? celsius * 1.8 + 32 : celsius);
  const now = Number(query.get("latitude")) > 20 ? 25 : 15;
  return {
    current: { temperature_2m: inUnit(now), relative_humidity_2m: 78, weather_code: 95, is_day: 1 },
    daily: {
      time: [0, 1, 2, 3, 4, 5, 6].map((day) => addDays(isoOf(new Date()), day)),
      weather_code: [95, 63, 51, 3, 2, 0, 45],
      temperature_2m_max: [28, 26, 24, 25, 27, 30, 29].map(inUnit),
      temperature_2m_min: [22, 21, 19, 19, 20, 22, 23].map(inUnit),
    },
  };
}

function answer({ url }: StandInRequest) {
  if (url.pathname === "/v1/forecast") return forecast(url.searchParams);
  if (url.pathname === "/v1/search") {
    const daLat = { name: "Đà Lạt", admin1: "Lâm Đồng", country: "Việt Nam", latitude: 11.94, longitude: 108.44 };
    return { results: url.searchParams.get("name") === "Da Lat" ? [daLat] : [] };
  }
  const quote = QUOTES[url.pathname.split("/").at(-1) ?? ""];
  if (!quote) return 404;
  const [shortName, regularMarketPrice, chartPreviousClose, currency] = quote;
  return { chart: { result: [{ meta: { shortName, regularMarketPrice, chartPreviousClose, currency } }] } };
}

/** The weather, place and stock services, which a test can make fail, or not answer at all. */
export async function startFeeds() {
  const feeds = { online: true, refusing: false, reroute: {} };
  const origin = await standIn((request) => (feeds.refusing ? REFUSE : feeds.online ? answer(request) : 503));
  feeds.reroute = Object.fromEntries(HOSTS.map((host) => [`https://${host}`, origin]));
  return feeds;
}
