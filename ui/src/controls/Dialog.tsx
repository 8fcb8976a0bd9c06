import "./Dialog.css";
import { Trash2, X } from "lucide-preact";
import { type ComponentChildren, render } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import { useAction } from "../api/hooks";
import { Button, IconButton } from "./Button";
import { Layer } from "./Layer";
import { Notice } from "./States";
import { DialogToasts } from "./toast";

interface DialogProps {
  title: string;
  onClose: () => void;
  /** In pixels; the dialog shrinks to fit a small window. */
  width?: number;
  footer?: ComponentChildren;
  children?: ComponentChildren;
}

function DialogFrame(
  props: DialogProps & { dirty?: boolean; error?: string; onSubmit?: (form: HTMLFormElement) => void },
) {
  const { title, onClose, width = 460, footer, dirty, error, onSubmit, children } = props;
  const ref = useRef<HTMLFormElement>(null);

  // Centred once. From then on it grows downwards, so that a control does not move away from under the pointer.
  useLayoutEffect(() => {
    const scrim = ref.current?.parentElement;
    const above = scrim && getComputedStyle(scrim, "::before").height;
    if (above) scrim.style.setProperty("--above", `0 1000 ${above}`);
  }, []);

  return (
    <Layer class="dialog-scrim" label={title} onClose={onClose}>
      <form
        ref={ref}
        class="dialog"
        style={{ width: `${width}px` }}
        data-dirty={dirty}
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          event.stopPropagation();
          onSubmit?.(event.currentTarget);
        }}
      >
        <h2 class="dialog-title">{title}</h2>
        <div class="dialog-body stack">{children}</div>
        {error && <Notice tone="danger">{error}</Notice>}
        {footer && <div class="dialog-footer">{footer}</div>}
        <IconButton class="dialog-close" icon={X} label="Đóng" onClick={onClose} />
      </form>
      <DialogToasts />
    </Layer>
  );
}

/** Open while it is mounted. The focus starts on the control marked `autofocus`, else on the first. */
export const Dialog = (props: DialogProps) => <DialogFrame {...props} />;

interface FormDialogProps extends DialogProps {
  /** When it succeeds the dialog closes; when it fails its error is shown and the draft stays. */
  onSubmit: () => unknown;
  submitLabel?: string;
  /** Closing then asks before the changes are thrown away. */
  dirty?: boolean;
  /** Adds a delete button. Answers whether the record is gone, as `confirmDelete` does. */
  onDelete?: () => Promise<boolean>;
}

export function FormDialog({
  onSubmit,
  submitLabel = "Lưu",
  dirty,
  onDelete,
  onClose,
  footer,
  ...dialog
}: FormDialogProps) {
  const { busy, error, run } = useAction();

  const submit = (form: HTMLFormElement) =>
    run(async () => {
      const invalid = form.querySelector<HTMLInputElement>("input:invalid, textarea:invalid");
      invalid?.focus();
      if (invalid) throw new Error(invalid.validationMessage);
      await onSubmit();
      onClose();
    });

  async function cancel() {
    const question = {
      title: "Bỏ các thay đổi?",
      message: "Những gì bạn vừa nhập chưa được lưu.",
      action: "Bỏ thay đổi",
    };
    if (!dirty || (await confirm({ ...question, cancel: "Sửa tiếp", danger: true }))) onClose();
  }

  return (
    <DialogFrame
      {...dialog}
      dirty={dirty}
      error={error}
      onClose={cancel}
      onSubmit={submit}
      footer={
        <>
          {onDelete && (
            <Button
              variant="ghost"
              class="dialog-delete"
              icon={Trash2}
              onClick={async () => (await onDelete()) && onClose()}
            >
              Xóa
            </Button>
          )}
          {footer}
          <span class="grow" />
          <Button onClick={cancel}>Hủy</Button>
          <Button type="submit" variant="primary" busy={busy}>
            {submitLabel}
          </Button>
        </>
      }
    />
  );
}

export const hasUnsavedDraft = () => document.querySelector("form[data-dirty=true]") !== null;

interface Question {
  title: string;
  message?: ComponentChildren;
  /** The text of the button that agrees. */
  action: string;
  cancel?: string;
  danger?: boolean;
}

/** Asks in a dialog of its own and answers whether the user agreed. */
export function confirm({ title, message, action, cancel = "Hủy", danger }: Question): Promise<boolean> {
  const host = document.body.appendChild(document.createElement("div"));
  return new Promise((resolve) => {
    const answer = (agreed: boolean) => () => {
      render(null, host);
      host.remove();
      resolve(agreed);
    };
    const buttons = (
      <>
        <Button autofocus={danger} onClick={answer(false)}>
          {cancel}
        </Button>
        <Button autofocus={!danger} variant={danger ? "danger" : "primary"} onClick={answer(true)}>
          {action}
        </Button>
      </>
    );
    render(
      <Dialog title={title} width={400} onClose={answer(false)} footer={buttons}>
        <div class="muted">{message}</div>
      </Dialog>,
      host,
    );
  });
}
