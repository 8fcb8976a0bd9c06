import { X } from "lucide-preact";
import { useState } from "preact/hooks";
import { Button, TextField } from "../../../controls";
import { isComposing } from "../../../lib/keys";
import { STOCK_OPTIONS } from "../../../widgets/options";
import { cleanSymbols, MOST_SYMBOLS } from "../../../widgets/stock/symbols";
import { bindOptions, type OptionFormProps } from "./bindOptions";

export function StockOptions(props: OptionFormProps) {
  const { value, onChange } = bindOptions(props, STOCK_OPTIONS)("symbols");
  const symbols = cleanSymbols(value);
  const [typed, setTyped] = useState("");
  const full = symbols.length >= MOST_SYMBOLS;

  function add() {
    onChange(cleanSymbols([...symbols, ...typed.split(/[\s,]+/)]));
    setTyped("");
  }

  return (
    <div class="field">
      <div class="row symbol-entry">
        <TextField
          label="Mã theo dõi"
          placeholder={full ? `Tối đa ${MOST_SYMBOLS} mã` : "VCB.VN, MSFT, ETH-USD…"}
          disabled={full}
          value={typed}
          onChange={setTyped}
          onKeyDown={(event) => event.key === "Enter" && !isComposing(event) && add()}
        />
        <Button disabled={!typed.trim()} onClick={add}>
          Thêm
        </Button>
      </div>
      <div class="chips symbols">
        {symbols.map((symbol) => (
          <button
            key={symbol}
            type="button"
            aria-label={`Bỏ ${symbol}`}
            onClick={() => onChange(symbols.filter((other) => other !== symbol))}
          >
            {symbol} <X size={12} />
          </button>
        ))}
      </div>
    </div>
  );
}
