import { call } from "./host";

export type QuotationLang = "vi" | "en";

export interface QuotationItem {
  id: string;
  content: string;
  author: string;
  lang: QuotationLang;
  active: boolean;
  is_custom: boolean;
}

declare module "./host" {
  interface Events {
    "quotations-changed": null;
  }
}

export const listQuotations = (lang?: QuotationLang) => call<QuotationItem[]>("list_quotations", { lang });
export const saveQuotation = (quotation: QuotationItem) => call<QuotationItem>("save_quotation", { quotation });
export const deleteQuotation = (id: string) => call("delete_quotation", { id });
