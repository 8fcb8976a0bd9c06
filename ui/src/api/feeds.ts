import { call } from "./host";

export type TemperatureUnit = "C" | "F";

export interface WeatherForecastDay {
  date: string;
  weekday: string;
  weather_code: number;
  description: string;
  temp_max: number;
  temp_min: number;
  precip_prob: number;
  sunrise: string;
  sunset: string;
}

export interface WeatherData {
  location_name: string;
  latitude: number;
  longitude: number;
  unit: TemperatureUnit;
  current_temp: number;
  feels_like: number;
  humidity: number;
  wind_speed: number;
  weather_code: number;
  description: string;
  is_day: boolean;
  high: number;
  low: number;
  sunrise: string;
  sunset: string;
  /** As in "14:05 21/12". An old time means that the fetch failed and this is the cached report. */
  updated_at: string;
  daily: WeatherForecastDay[];
}

export interface GeoPlace {
  name: string;
  admin1: string;
  country: string;
  latitude: number;
  longitude: number;
}

export interface StockQuote {
  symbol: string;
  name: string;
  price: number;
  change: number;
  change_percent: number;
  currency: string;
  /** "Offline" when the quote could not be fetched. */
  updated_at: string;
}

export interface SystemMetrics {
  cpu_usage: number;
  ram_used_gb: number;
  ram_total_gb: number;
  ram_percent: number;
  disk_read_mb_s: number;
  disk_write_mb_s: number;
  net_rx_kb_s: number;
  net_tx_kb_s: number;
  uptime_secs: number;
}

export const getWeather = (locationName: string, lat: number, lon: number, unit: TemperatureUnit) =>
  call<WeatherData>("get_weather", { locationName, lat, lon, unit });
export const searchWeatherCities = (query: string) => call<GeoPlace[]>("search_weather_cities", { query });
export const getStockQuotes = (symbols: string[]) => call<StockQuote[]>("get_stock_quotes", { symbols });
export const getSystemMetrics = () => call<SystemMetrics>("get_system_metrics");
