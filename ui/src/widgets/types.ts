export interface WidgetProps {
  /** The widget's stored options; read them with `readOptions`. */
  settings: unknown;
  /** The opacity that the widget is set to, for a view that lays colours of its own in place of the pane. */
  opacity: number;
  /** A picture of the widget in the hub: it must not touch the state of the real one. */
  preview?: boolean;
  /** Made-up figures in place of a feed, so that looking through the widgets sends nothing out. */
  sample?: boolean;
}
