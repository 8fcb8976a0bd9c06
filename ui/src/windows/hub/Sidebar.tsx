import { moveFocus } from "../../lib/keys";
import { navigate } from "./route";
import { SECTION_GROUPS } from "./sections";

export function Sidebar({ current }: { current?: string }) {
  return (
    <nav class="sidebar" aria-label="Các mục" onKeyDown={(event) => moveFocus(event, "button")}>
      {SECTION_GROUPS.map((group) => (
        <div key={group.label} role="group" aria-label={group.label}>
          <p class="sidebar-heading">{group.label}</p>
          {group.sections.map(({ id, label, icon: Icon }) => (
            <button
              key={id}
              type="button"
              data-tip={label}
              aria-label={label}
              aria-current={id === current ? "page" : undefined}
              tabIndex={id === current ? 0 : -1}
              onClick={() => navigate(id)}
            >
              <Icon size={17} />
              <span>{label}</span>
            </button>
          ))}
        </div>
      ))}
    </nav>
  );
}
