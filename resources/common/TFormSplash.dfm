object FormSplash: TFormSplash
  ClientWidth = 637
  ClientHeight = 404
  BorderIcons = []
  BorderStyle = bsNone
  Caption = 'Splash'
  Color = clGray
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  Visible = True
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object imSplashNuv: TImage
    Left = 0
    Top = 0
    Width = 1318
    Height = 988
  end
  object laSplashNuvShadow: TLabel
    Left = 244
    Top = 72
    Width = 271
    Height = 316
    Caption = 'Nv'
    Font.Charset = SYMBOL_CHARSET
    Font.Color = clWindowText
    Font.Height = 316
    Font.Name = 'Symbol'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object laSplashNuv: TLabel
    Left = 237
    Top = 59
    Width = 273
    Height = 316
    Caption = 'Nv'
    Font.Charset = SYMBOL_CHARSET
    Font.Color = clYellow
    Font.Height = 316
    Font.Name = 'Symbol'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object laSplashInfoShadow: TLabel
    Left = 113
    Top = 343
    Width = 492
    Height = 44
    Alignment = taCenter
    Caption = 'Every archiver command and switch within one click'
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
  object laSplashInfo: TLabel
    Left = 112
    Top = 343
    Width = 492
    Height = 44
    Alignment = taCenter
    Caption = 'Every archiver command and switch within one click'
    Font.Color = clYellow
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
end
