import {
  Cloud,
  CloudDrizzle,
  CloudFog,
  CloudLightning,
  CloudMoon,
  CloudRain,
  CloudSnow,
  CloudSun,
  Moon,
  Sun,
} from "lucide-preact";

/** By WMO weather code. */
function iconOf(code: number, night: boolean) {
  if (code === 0) return night ? Moon : Sun;
  if (code === 1 || code === 2) return night ? CloudMoon : CloudSun;
  if (code === 45 || code === 48) return CloudFog;
  if (code >= 51 && code <= 57) return CloudDrizzle;
  if ((code >= 61 && code <= 67) || (code >= 80 && code <= 82)) return CloudRain;
  if (code >= 71 && code <= 86) return CloudSnow;
  return code >= 95 && code <= 99 ? CloudLightning : Cloud;
}

export function WeatherIcon({ code, night = false }: { code: number; night?: boolean }) {
  const Icon = iconOf(code, night);
  return <Icon class={code <= 2 ? "weather-fair" : code > 50 ? "weather-wet" : "muted"} strokeWidth={1.75} />;
}
