import { call } from "./host";

export interface CountdownItem {
  id: string;
  title: string;
  subject: string;
  /** A lunar date when `is_lunar`. */
  target_date: string;
  target_time: string;
  is_lunar: boolean;
  show_title: boolean;
  back_color: string;
  time_color: string;
  label_color: string;
  title_color: string;
  outline_color: string;
  outline_width: number;
  opacity: number;
  bg_image: string;
}

declare module "./host" {
  interface Events {
    "countdowns-changed": null;
  }
}

export const listCountdowns = () => call<CountdownItem[]>("list_countdowns");
export const saveCountdown = (countdown: CountdownItem) => call<CountdownItem>("save_countdown", { countdown });
export const deleteCountdown = (id: string) => call("delete_countdown", { id });
