import { Plus, Quote } from "lucide-preact";
import { useState } from "preact/hooks";
import { useQuery } from "../../../api/hooks";
import {
  deleteQuotation,
  listQuotations,
  type QuotationItem,
  type QuotationLang,
  saveQuotation,
} from "../../../api/quotations";
import {
  attempt,
  Badge,
  Button,
  Card,
  confirmDelete,
  EmptyState,
  FormDialog,
  ListRow,
  Loaded,
  SearchBox,
  SearchedList,
  Section,
  Segmented,
  Select,
  Switch,
  TextArea,
  TextField,
} from "../../../controls";
import { useDraft } from "../../../lib/useDraft";
import { LANGUAGES, quotationLanguage } from "./languages";

const textOf = (quotation: QuotationItem) => `${quotation.content} ${quotation.author}`;

function QuotationEditor({
  quotation,
  onClose,
}: {
  quotation: QuotationItem;
  onClose: (savedIn?: QuotationLang) => void;
}) {
  const { draft, bind, dirty } = useDraft(quotation);
  return (
    <FormDialog
      title={quotation.id ? "Sửa danh ngôn" : "Danh ngôn mới"}
      width={520}
      dirty={dirty}
      onClose={() => onClose()}
      onSubmit={async () => onClose((await saveQuotation({ ...draft, content: draft.content.trim() })).lang)}
      onDelete={
        quotation.id
          ? () => confirmDelete("danh ngôn", quotation.content, () => deleteQuotation(quotation.id))
          : undefined
      }
    >
      <TextArea label="Nội dung" rows={4} required autofocus {...bind("content")} />
      <div class="columns">
        <TextField label="Tác giả" {...bind("author")} />
        <Select label="Ngôn ngữ" options={LANGUAGES} {...bind("lang")} />
      </div>
      <Switch label="Hiện trên widget danh ngôn" {...bind("active")} />
    </FormDialog>
  );
}

export function Quotations() {
  const [lang, setLang] = useState(quotationLanguage());
  const [query, setQuery] = useState("");
  const [edited, setEdited] = useState<QuotationItem | null>(null);
  const quotations = useQuery(() => listQuotations(lang), [lang], ["quotations-changed"]);
  const add = () => setEdited({ id: "", content: "", author: "", lang, active: true, is_custom: true });
  const active = quotations.data?.filter((quotation) => quotation.active).length;

  function closeEditor(savedIn?: QuotationLang) {
    setEdited(null);
    if (savedIn) setLang(savedIn);
  }

  const empty = (
    <EmptyState icon={Quote} text="Chưa có câu danh ngôn nào bằng ngôn ngữ này.">
      <Button icon={Plus} onClick={add}>
        Viết một câu
      </Button>
    </EmptyState>
  );

  return (
    <Section
      fill
      title="Danh ngôn"
      subtitle="Những câu đang bật sẽ lần lượt hiện trên widget danh ngôn"
      actions={
        <Button variant="primary" icon={Plus} onClick={add}>
          Thêm danh ngôn
        </Button>
      }
    >
      <div class="toolbar">
        <Segmented label="Ngôn ngữ" options={LANGUAGES} value={lang} onChange={setLang} />
        <span class="muted small">{quotations.data && `${active}/${quotations.data.length} câu đang bật`}</span>
        <SearchBox label="Tìm danh ngôn" value={query} onChange={setQuery} />
      </div>
      <Card flush>
        <Loaded query={quotations}>
          {(items) => (
            <SearchedList
              key={lang}
              label="Danh ngôn"
              onClear={() => setQuery("")}
              {...{ items, query, textOf, empty }}
            >
              {(quotation) => (
                <ListRow
                  title={
                    <span lang={quotation.lang} data-tip={quotation.content}>
                      {quotation.content}
                    </span>
                  }
                  subtitle={quotation.author}
                  onOpen={() => setEdited(quotation)}
                >
                  {quotation.is_custom && <Badge tone="accent">Của bạn</Badge>}
                  <Switch
                    hideLabel
                    label={`Bật: ${quotation.content}`}
                    value={quotation.active}
                    onChange={(on) => attempt(saveQuotation({ ...quotation, active: on }))}
                  />
                </ListRow>
              )}
            </SearchedList>
          )}
        </Loaded>
      </Card>
      {edited && <QuotationEditor quotation={edited} onClose={closeEditor} />}
    </Section>
  );
}
