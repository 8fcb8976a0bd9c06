import "./Stocks.css";
import { ChartLine, RefreshCw, WifiOff } from "lucide-preact";
import { getStockQuotes, type StockQuote } from "../../api/feeds";
import { useQuery } from "../../api/hooks";
import { IconButton } from "../../controls/Button";
import { VirtualList } from "../../controls/VirtualList";
import { readOptions, STOCK_OPTIONS } from "../options";
import { showInHub, Unanswered, WidgetHeader, WidgetMessage } from "../parts";
import type { WidgetProps } from "../types";
import { useRefresh } from "../useRefresh";
import { cleanSymbols } from "./symbols";

const REFRESH_MINUTES = 5;

const SAMPLE: StockQuote[] = ["AAA", "BBB", "CCC", "DDD"].map((symbol, index) => ({
  symbol,
  name: "Mã ví dụ",
  price: 96_500 - index * 17_300,
  change: index % 2 ? -1 : 1,
  change_percent: index % 2 ? -0.45 * index : 1.26 + index,
  currency: "VND",
  updated_at: "",
}));

const formatNumber = (value: number, decimals: number) =>
  value.toLocaleString("vi-VN", { minimumFractionDigits: decimals, maximumFractionDigits: decimals });

const isOffline = (quote: StockQuote) => quote.updated_at === "Offline";

function Price({ quote }: { quote: StockQuote }) {
  const { price, currency, change, change_percent } = quote;
  const [arrow, tone] = change > 0 ? ["+", "tone-good"] : change < 0 ? ["−", "tone-danger"] : ["", "tone-plain"];
  return (
    <p class="quote-price">
      <span>
        <b class="mono">{formatNumber(price, currency === "VND" ? 0 : 2)}</b> <small>{currency}</small>
      </span>
      <small class={`quote-change mono ${tone}`}>
        {arrow}
        {formatNumber(Math.abs(change_percent), 2)}%
      </small>
    </p>
  );
}

function QuoteRow({ quote }: { quote: StockQuote }) {
  return (
    <div class="quote">
      <p class="grow">
        <b class="ellipsis">{quote.symbol}</b>
        {!isOffline(quote) && <small class="ellipsis">{quote.name}</small>}
      </p>
      {isOffline(quote) ? (
        <small class="row">
          <WifiOff /> Ngoại tuyến
        </small>
      ) : (
        <Price quote={quote} />
      )}
    </div>
  );
}

export function Stocks({ settings, sample }: WidgetProps) {
  const symbols = cleanSymbols(readOptions(settings, STOCK_OPTIONS).symbols);
  const query = useQuery(async () => (sample ? SAMPLE : getStockQuotes(symbols)), [symbols.join()]);
  useRefresh(REFRESH_MINUTES, query.reload);
  const fetchedAt = query.data?.find((quote) => !isOffline(quote))?.updated_at.slice(0, 5);

  return (
    <>
      <WidgetHeader icon={ChartLine} title="Chứng khoán">
        <small class="quote-time mono">{fetchedAt}</small>
        <IconButton icon={RefreshCw} label="Cập nhật giá" onClick={query.reload} />
      </WidgetHeader>
      {symbols.length === 0 ? (
        <WidgetMessage
          icon={ChartLine}
          text="Chưa theo dõi mã nào."
          action="Thêm mã"
          onAction={() => showInHub("widgets?id=stock")}
        />
      ) : query.data ? (
        <VirtualList label="Giá" items={query.data} rowHeight={39} keyOf={(quote) => quote.symbol}>
          {(quote) => <QuoteRow quote={quote} />}
        </VirtualList>
      ) : (
        <Unanswered query={query} />
      )}
    </>
  );
}
