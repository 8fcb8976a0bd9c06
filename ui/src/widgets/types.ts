export interface WidgetProps {
  /** The widget's stored options; read them with `readOptions`. */
  settings: unknown;
  /** A picture of the widget in the hub: it stays off the network and keeps no state. */
  preview?: boolean;
}
