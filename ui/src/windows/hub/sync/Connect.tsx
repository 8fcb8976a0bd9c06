import { ExternalLink, FileKey, KeyRound, LogIn } from "lucide-preact";
import { useRef, useState } from "preact/hooks";
import { openExternalUrl } from "../../../api/app";
import { hasSignInBroker } from "../../../api/google";
import { errorText } from "../../../api/host";
import { attempt, Button, Card, Notice, TextField } from "../../../controls";
import { useDraft } from "../../../lib/useDraft";
import { connect, signIn, stopWaiting, storedClient } from "./activity";
import { readClientFile } from "./model";

const CONSOLE = "https://console.cloud.google.com/apis/credentials";

function Steps() {
  return (
    <div class="client-steps">
      <h3>Tạo OAuth Client, chỉ một lần và miễn phí</h3>
      <ol>
        <li>Mở Google Cloud Console và tạo một dự án.</li>
        <li>
          Bật <b>Google Calendar API</b>, <b>Google Tasks API</b> và <b>Google Drive API</b>.
        </li>
        <li>
          Ở <b>OAuth consent screen</b>, thêm email của bạn vào <b>Test users</b>. Bấm <b>Publish app</b> nếu không muốn
          phải kết nối lại sau mỗi 7 ngày.
        </li>
        <li>
          Tạo <b>OAuth client ID</b> loại <b>Desktop app</b>, tải tệp JSON về rồi nhập vào đây.
        </li>
      </ol>
      <Button small icon={ExternalLink} onClick={() => attempt(openExternalUrl(CONSOLE))}>
        Mở Google Cloud Console
      </Button>
    </div>
  );
}

function Progress() {
  const { busy, error } = signIn.value;
  if (error) return <Notice tone="danger">{error}</Notice>;
  if (!busy) return null;
  return (
    <Notice>
      <div class="row">
        <span class="grow">Hãy hoàn tất đăng nhập trong trình duyệt vừa mở.</span>
        <Button small onClick={stopWaiting}>
          Thôi chờ
        </Button>
      </div>
    </Notice>
  );
}

function OwnClient() {
  const { draft, bind, update } = useDraft(storedClient());
  const picker = useRef<HTMLInputElement>(null);
  const { busy } = signIn.value;

  async function importFile(input: HTMLInputElement) {
    const [file] = input.files ?? [];
    try {
      if (file) update(readClientFile(await file.text()));
      if (!busy) signIn.value = {};
    } catch (error) {
      signIn.value = { error: errorText(error) };
    }
    input.value = "";
  }

  function submit(event: Event) {
    event.preventDefault();
    if (busy) return;
    const client = { clientId: draft.clientId.trim(), clientSecret: draft.clientSecret.trim() };
    if (client.clientId) void connect(client);
    else signIn.value = { error: "Hãy nhập Client ID, hoặc nhập từ tệp JSON xác thực." };
  }

  return (
    <div class="columns own-client">
      <Steps />
      <form class="stack" onSubmit={submit}>
        <TextField label="Client ID" placeholder="….apps.googleusercontent.com" {...bind("clientId")} />
        <TextField
          password
          label="Client Secret"
          hint="Chỉ lưu trên máy này, ở dạng mã hóa."
          {...bind("clientSecret")}
        />
        <input ref={picker} hidden type="file" accept=".json" onChange={(event) => importFile(event.currentTarget)} />
        <div class="row wrap">
          <Button type="submit" variant={hasSignInBroker ? "secondary" : "primary"} icon={LogIn} busy={busy}>
            Kết nối
          </Button>
          <Button icon={FileKey} onClick={() => picker.current?.click()}>
            Nhập từ tệp JSON xác thực
          </Button>
        </div>
      </form>
    </div>
  );
}

export function Connect({ onCancel }: { onCancel?: () => void }) {
  const [advanced, setAdvanced] = useState(!hasSignInBroker || storedClient().clientId !== "");
  return (
    <Card
      title="Kết nối tài khoản Google"
      icon={KeyRound}
      subtitle="Bạn đăng nhập trong trình duyệt; Orvane không bao giờ thấy mật khẩu của bạn."
      actions={
        onCancel && (
          <Button small variant="ghost" onClick={onCancel}>
            Để sau
          </Button>
        )
      }
    >
      {hasSignInBroker && (
        <div class="row">
          <Button
            variant="primary"
            icon={LogIn}
            busy={signIn.value.busy}
            onClick={() => connect({ clientId: "", clientSecret: "" })}
          >
            Đăng nhập bằng Google
          </Button>
          <Button variant="ghost" aria-expanded={advanced} onClick={() => setAdvanced(!advanced)}>
            OAuth nâng cao
          </Button>
        </div>
      )}
      {advanced && <OwnClient />}
      <Progress />
    </Card>
  );
}
