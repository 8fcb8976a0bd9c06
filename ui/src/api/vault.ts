import { call } from "./host";

export const setVaultPassword = (password: string, currentPassword: string) =>
  call("set_vault_password", { password, currentPassword });
/** True for any password while none is set. */
export const verifyVaultPassword = (password: string) => call<boolean>("verify_vault_password", { password });
export const clearVaultPassword = (currentPassword: string) => call("clear_vault_password", { currentPassword });
export const encryptVaultText = (text: string, password: string) =>
  call<string>("encrypt_vault_text", { text, password });
export const decryptVaultText = (text: string, password: string) =>
  call<string>("decrypt_vault_text", { text, password });
