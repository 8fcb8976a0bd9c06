import { fold } from "../../../lib/text";

/** Stands where understood words were, so that a later pattern can ask for a neighbour of them. */
export const GAP = "\ue000";

const patterns = new Map<string, RegExp>();

/**
 * Whole words, typed with their marks or without. Folding the text instead would confuse "mai" with "mãi".
 * Each marked letter becomes a character class, so a source must not have one inside a class of its own.
 */
function compile(source: string) {
  let pattern = patterns.get(source);
  if (!pattern) {
    const lenient = source.replace(/[à-ỹ]/g, (letter) => `[${letter}${fold(letter)}]`);
    pattern = new RegExp(`(?<![\\p{L}\\d/])(?:${lenient})(?![\\p{L}\\d/])`, "iu");
    patterns.set(source, pattern);
  }
  return pattern;
}

/** Whether the text holds the words of the pattern. */
export const says = (text: string, source: string) => compile(source).test(text);

/** A sentence from which the understood words are taken one after the other; the rest is the title. */
export class Phrase {
  private text: string;

  constructor(text: string) {
    this.text = text.normalize("NFC").replace(/\s+/g, " ").trim();
  }

  find(source: string) {
    return compile(source).exec(this.text);
  }

  remove(match: RegExpExecArray, keep = "") {
    this.text = `${this.text.slice(0, match.index)}${keep}${GAP}${this.text.slice(match.index + match[0].length)}`;
  }

  take(source: string) {
    const match = this.find(source);
    if (match) this.remove(match);
    return match;
  }

  get rest() {
    const words = this.text
      .replaceAll(GAP, " ")
      .replace(/\(\s*\)/g, "")
      .replace(/\s+/g, " ");
    const title = words.replace(/ ,/g, ",").replace(/^[\s,;:–-]+|[\s,;:.–-]+$/g, "");
    return title.charAt(0).toUpperCase() + title.slice(1);
  }
}
