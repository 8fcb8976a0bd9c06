/** One choice of a list box, a row of radios or swatches. */
export interface Option<T> {
  value: T;
  label: string;
}
