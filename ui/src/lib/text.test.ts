import { expect, test } from "vitest";
import { search } from "./text";

const TITLES = ["Giỗ ông Đức", "Họp dự án".normalize("NFD"), "C++ (cơ bản)"];

test.each([
  ["duc GIO", [0]],
  ["dự án", [1]],
  ["c++ (", [2]],
  ["gio hop", []],
  ["  ", [0, 1, 2]],
])("searching for %j", (query, found) => {
  expect(search(TITLES, query, String)).toEqual(found.map((index) => TITLES[index]));
});
