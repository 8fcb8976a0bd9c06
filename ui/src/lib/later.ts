import { type ComponentType, type FunctionComponent, h } from "preact";
import { useEffect, useState } from "preact/hooks";

/**
 * A component whose code is fetched when it is first shown, so that a window's first view waits only for its own code.
 * It shows nothing until then. Code that fails to load is thrown to the nearest error boundary, once, and a retry from
 * there asks again.
 */
export function later<Props extends object>(load: () => Promise<ComponentType<Props>>): FunctionComponent<Props> {
  let loaded: ComponentType<Props> | undefined;
  let failure: unknown;
  let loading: Promise<void> | undefined;
  const start = () => {
    loading ??= load().then(
      (component) => {
        loaded = component;
      },
      (error) => {
        failure = error;
        loading = undefined;
      },
    );
    return loading;
  };

  return function Later(props: Props) {
    const [, settle] = useState(0);
    useEffect(() => {
      if (!loaded) void start().then(() => settle((count) => count + 1));
    }, []);
    if (failure !== undefined) {
      const error = failure;
      failure = undefined;
      throw error;
    }
    return loaded ? h(loaded, props) : null;
  };
}
