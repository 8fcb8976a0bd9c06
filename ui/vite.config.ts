import { defineConfig } from "vitest/config";
import { fonts } from "./scripts/fonts";

const onRealCore = { testTimeout: 120_000, hookTimeout: 120_000, expect: { poll: { timeout: 20_000 } } };

export default defineConfig({
  plugins: [fonts()],
  // One copy of each licence at the end of a file, not one per icon: a fifth of the script that every window loads.
  esbuild: { legalComments: "eof" },
  build: {
    // Chromium 109 is the last WebView2 on Windows 7.
    target: ["chrome109", "safari16"],
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    reportCompressedSize: false,
    rollupOptions: {
      output: {
        // One file for what every window uses: fewer requests at start, and its styles always come before a page's.
        manualChunks: (id) => (/node_modules|\/src\/(api|controls|lib|theme)\//.test(id) ? "shared" : undefined),
        assetFileNames: ({ names }) =>
          names[0]?.endsWith(".woff2") ? "fonts/[name][extname]" : "assets/[name]-[hash][extname]",
      },
    },
  },
  test: {
    projects: [
      { extends: true, test: { name: "logic", include: ["src/**/*.test.ts"] } },
      { extends: true, test: { name: "browser", include: ["tests/**/*.test.ts"], ...onRealCore } },
      { extends: true, test: { name: "bench", include: ["bench/**/*.bench.ts"], ...onRealCore } },
    ],
  },
});
