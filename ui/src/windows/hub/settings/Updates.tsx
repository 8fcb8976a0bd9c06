import { Download, RefreshCw } from "lucide-preact";
import { useState } from "preact/hooks";
import { checkAppUpdates, getAppVersion, openExternalUrl, type UpdateCheckResult } from "../../../api/app";
import { useAction, useQuery } from "../../../api/hooks";
import { attempt, Button, Card, FailureNotice, Notice } from "../../../controls";
import { settings } from "../../../theme/settings";

function Outcome({ result }: { result: UpdateCheckResult }) {
  if (!result.has_update) return <Notice tone="good">Bạn đang dùng phiên bản mới nhất.</Notice>;
  return (
    <>
      <Notice>
        <strong>Đã có phiên bản {result.latest_version}</strong>
        <p class="release-notes">{result.release_notes}</p>
        {result.sha256 && <p class="mono small">SHA-256: {result.sha256}</p>}
      </Notice>
      {result.download_url && (
        <Button variant="primary" icon={Download} onClick={() => attempt(openExternalUrl(result.download_url))}>
          Tải bản mới
        </Button>
      )}
    </>
  );
}

export function Updates() {
  const version = useQuery(getAppVersion).data;
  const [result, setResult] = useState<UpdateCheckResult>();
  const { run, busy, error } = useAction();

  async function check() {
    const address = settings.value.update_manifest_url;
    setResult(undefined);
    setResult(await checkAppUpdates(typeof address === "string" ? address : ""));
  }

  return (
    <Card title="Phiên bản" icon={RefreshCw}>
      <div class="about row">
        <img src="/brand-logo.png" alt="" width={48} height={48} />
        <div class="grow">
          <strong>Orvane Pro {version}</strong>
          <p class="muted small">Lịch vạn niên của Orvane Studio</p>
        </div>
      </div>
      <Button busy={busy} onClick={() => run(check)}>
        Kiểm tra cập nhật
      </Button>
      {error && <FailureNotice error={error} />}
      {result && <Outcome result={result} />}
    </Card>
  );
}
