import type { QuotationLang } from "../../../api/quotations";
import { settings } from "../../../theme/settings";

export const LANGUAGES: { value: QuotationLang; label: string }[] = [
  { value: "vi", label: "Tiếng Việt" },
  { value: "en", label: "Tiếng Anh" },
];

export const quotationLanguage = (): QuotationLang => (settings.value.quotation_lang === "en" ? "en" : "vi");
