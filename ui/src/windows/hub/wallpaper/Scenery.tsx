import "./Scenery.css";

/** The hue around which a category's pictures lie, how rugged their land is, and whether it is night there. */
const MOODS: Record<string, { hue: number; relief: number; night?: boolean }> = {
  featured: { hue: 150, relief: 9 },
  vietnam: { hue: 185, relief: 26 },
  nature: { hue: 165, relief: 13 },
  lofi: { hue: 250, relief: 15, night: true },
  art3d: { hue: 275, relief: 20, night: true },
  cosmos: { hue: 220, relief: 16, night: true },
};

/** Numbers from 0 to 1, always the same for one seed. */
function randomFrom(seed: string) {
  let state = [...seed].reduce((hash, letter) => Math.imul(hash, 31) + letter.charCodeAt(0), 7);
  return () => {
    state = Math.imul(state ^ (state >>> 15), 0x2c1b3c6d) + 0x6d2b79f5;
    return (state >>> 8) / 2 ** 24;
  };
}

function ridge(random: () => number, base: number, relief: number) {
  let path = `M-40 90V${base}`;
  for (let x = -10 * random(), up = random() < 0.5; x < 200; x += 26 + 16 * random(), up = !up) {
    const y = base - relief * (up ? 0.55 + 0.45 * random() : 0.2 * random());
    path += `S${x - 14} ${y} ${x} ${y}`;
  }
  return `${path}V90Z`;
}

/** A small landscape that stands in for a thumbnail. */
export function Scenery({ seed, category }: { seed: string; category: string }) {
  const { hue, relief, night } = MOODS[category] ?? { hue: 215, relief: 12 };
  const random = randomFrom(seed);
  const stars = Array.from({ length: night ? 22 : 0 }, () => `M${160 * random()} ${55 * random()}h0`);
  return (
    <svg
      class="scenery"
      data-night={night}
      style={{ "--hue": hue + 70 * (random() - 0.5) }}
      viewBox="0 0 160 90"
      aria-hidden="true"
    >
      <path class="scenery-stars" d={stars.join("")} />
      <circle cx={45 + 90 * random()} cy={26 + 14 * random()} r={night ? 6 : 9} />
      {[62, 75, 88].map((base, depth) => (
        <path
          key={base}
          class="scenery-land"
          style={{ "--depth": depth }}
          d={ridge(random, base, relief * (1 - depth / 5))}
        />
      ))}
    </svg>
  );
}
