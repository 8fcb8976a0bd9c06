import { call } from "./host";

export interface DepartureHour {
  slot: string;
  name: string;
  desc: string;
  is_good: boolean;
}

export interface LunarDayInfo {
  solar_year: number;
  solar_month: number;
  solar_day: number;
  lunar_year: number;
  lunar_month: number;
  lunar_day: number;
  is_leap: boolean;
  month_days: number;
  /** 0 is Sunday. */
  day_of_week: number;
  day_of_week_vi: string;
  week_of_year: number;
  can_chi_year: string;
  can_chi_month: string;
  can_chi_day: string;
  can_chi_hour: string;
  tiet_khi: string;
  hoang_dao_day: boolean;
  hoang_dao_star: string;
  /** As in "Tý (23:00-01:00)". */
  hoang_dao_hours: string[];
  ngu_hanh_nap_am: string;
  truc_name: string;
  good_works: string[];
  bad_works: string[];
  xuat_hanh_hours: DepartureHour[];
}

export interface AuspiciousDay {
  solar_date: string;
  lunar_label: string;
  day_of_week_vi: string;
  can_chi_day: string;
  hoang_dao_star: string;
  truc_name: string;
  score: number;
  reasons: string[];
  hoang_dao_hours: string[];
}

export const getLunarInfo = (year: number, month: number, day: number) =>
  call<LunarDayInfo>("get_lunar_info", { year, month, day });
export const getMonthLunarGrid = (year: number, month: number) =>
  call<LunarDayInfo[]>("get_month_lunar_grid", { year, month });
export const convertLunarToSolar = (year: number, month: number, day: number, isLeap: boolean) =>
  call<LunarDayInfo>("convert_lunar_to_solar_cmd", { year, month, day, isLeap });
export const findAuspiciousDays = (year: number, month: number, purpose: string) =>
  call<AuspiciousDay[]>("find_auspicious_days_cmd", { year, month, purpose });
