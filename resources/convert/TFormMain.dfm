object FormMain: TFormMain
  Left = 405
  Top = 205
  Width = 640
  Height = 480
  Caption = 'Convert'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -10
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = meMain
  OldCreateOrder = True
  ShowHint = True
  PixelsPerInch = 96
  TextHeight = 13
  OnClose = FormClose
  OnCreate = FormCreate
  OnResize = FormResize
  object StatusBar: TStatusBar
    Left = 0
    Top = 413
    Width = 632
    Height = 21
    Align = alBottom
    SimplePanel = False
  end
  object PageControl: TPageControl
    Left = 81
    Top = 0
    Width = 551
    Height = 413
    ActivePage = TabSheet2
    Align = alClient
    TabOrder = 1
    OnChange = FormResize
    object taDetails: TTabSheet
      Caption = '&Archives'
      object grSimple: TGroupBox
        Left = 0
        Top = 0
        Width = 153
        Height = 385
        Align = alLeft
        Caption = '&Simple Switches'
        TabOrder = 0
        object chDelete: TCheckBox
          Left = 6
          Top = 20
          Width = 145
          Height = 17
          Caption = 'Delete Original Archive'
          TabOrder = 0
        end
        object chNoError: TCheckBox
          Left = 6
          Top = 44
          Width = 145
          Height = 17
          Caption = 'Report No Archive Error'
          TabOrder = 1
        end
        object chDiskette: TCheckBox
          Left = 6
          Top = 68
          Width = 145
          Height = 17
          Caption = 'Convert Diskette Archives'
          TabOrder = 2
        end
        object chIntegrity: TCheckBox
          Left = 6
          Top = 92
          Width = 145
          Height = 17
          Caption = 'Check Program Integrity'
          TabOrder = 3
        end
        object chOverwrite: TCheckBox
          Left = 6
          Top = 116
          Width = 145
          Height = 17
          Caption = 'Overwrite Existing Target'
          TabOrder = 4
        end
        object chQuery: TCheckBox
          Left = 6
          Top = 140
          Width = 145
          Height = 17
          Caption = 'Query Each Conversion'
          TabOrder = 5
        end
        object chRecurse: TCheckBox
          Left = 6
          Top = 164
          Width = 145
          Height = 17
          Caption = 'Recurse Subdirectories'
          TabOrder = 6
        end
        object chSkip: TCheckBox
          Left = 6
          Top = 188
          Width = 145
          Height = 17
          Caption = 'Skip Count && Size Verify'
          TabOrder = 7
        end
        object chCommand: TCheckBox
          Left = 6
          Top = 212
          Width = 145
          Height = 17
          Caption = 'Run External Command'
          TabOrder = 8
        end
        object chSimulate: TCheckBox
          Left = 6
          Top = 236
          Width = 145
          Height = 17
          Caption = 'Simulate Conversion'
          TabOrder = 9
        end
      end
      object Panel3: TPanel
        Left = 153
        Top = 0
        Width = 390
        Height = 385
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 1
        object grArchive: TGroupBox
          Left = 0
          Top = 0
          Width = 390
          Height = 49
          Align = alTop
          Caption = 'Source Archive'
          TabOrder = 0
          object edArchive: TEdit
            Left = 8
            Top = 18
            Width = 374
            Height = 21
            Hint = 'Enter Path or double click for Open Dialog'
            OnChange = edArchiveChange
            OnDblClick = edArchiveDblClick
            TabOrder = 0
          end
        end
        object grExternal: TGroupBox
          Left = 0
          Top = 49
          Width = 390
          Height = 49
          Align = alTop
          Caption = 'External Command'
          TabOrder = 1
          object edExternal: TEdit
            Left = 8
            Top = 18
            Width = 374
            Height = 21
            TabOrder = 0
          end
        end
        object grPath: TGroupBox
          Left = 0
          Top = 98
          Width = 390
          Height = 49
          Align = alTop
          Caption = 'Path To ReArj'
          TabOrder = 2
          object edPath: TEdit
            Left = 8
            Top = 18
            Width = 374
            Height = 21
            Hint = 'Enter Path or double click for Open Dialog'
            OnDblClick = edPathDblClick
            OnExit = edPathExit
            TabOrder = 0
          end
        end
        object paBackup: TPanel
          Left = 0
          Top = 147
          Width = 390
          Height = 65
          Align = alTop
          TabOrder = 3
          object chBackup: TCheckBox
            Left = 8
            Top = 8
            Width = 121
            Height = 17
            Caption = 'Backup Extension'
            OnClick = chBackupClick
            TabOrder = 0
          end
          object chBackupDefault: TCheckBox
            Left = 136
            Top = 8
            Width = 73
            Height = 17
            Caption = 'Default'
            Enabled = False
            OnClick = chBackupDefaultClick
            TabOrder = 1
          end
          object edBackup: TEdit
            Left = 24
            Top = 32
            Width = 342
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 2
          end
        end
      end
    end
    object TabSheet1: TTabSheet
      Caption = '&Basic'
      object GroupBox2: TGroupBox
        Left = 0
        Top = 0
        Width = 97
        Height = 385
        Align = alLeft
        Caption = 'Internal Archives'
        TabOrder = 0
        object chConvert: TCheckBox
          Left = 8
          Top = 16
          Width = 81
          Height = 17
          Caption = 'Convert'
          OnClick = chConvertClick
          TabOrder = 0
        end
        object biAll: TBitBtn
          Left = 8
          Top = 36
          Width = 81
          Height = 25
          Caption = 'All'
          Enabled = False
          TabOrder = 1
          OnClick = biAllClick
          Kind = bkAll
          ModalResult = 0
        end
        object biNone: TBitBtn
          Left = 8
          Top = 64
          Width = 81
          Height = 25
          Caption = 'None'
          Enabled = False
          TabOrder = 2
          OnClick = biNoneClick
          Kind = bkNo
          ModalResult = 0
        end
        object chConvertARC: TCheckBox
          Left = 8
          Top = 94
          Width = 81
          Height = 17
          Caption = 'ARC'
          Enabled = False
          TabOrder = 3
        end
        object chConvertARJ: TCheckBox
          Left = 8
          Top = 116
          Width = 81
          Height = 17
          Caption = 'ARJ'
          Enabled = False
          TabOrder = 4
        end
        object chConvertDWC: TCheckBox
          Left = 8
          Top = 138
          Width = 81
          Height = 17
          Caption = 'DWC'
          Enabled = False
          TabOrder = 5
        end
        object chConvertHYP: TCheckBox
          Left = 8
          Top = 160
          Width = 81
          Height = 17
          Caption = 'HYP'
          Enabled = False
          TabOrder = 6
        end
        object chConvertJAR: TCheckBox
          Left = 8
          Top = 182
          Width = 81
          Height = 17
          Caption = 'JAR'
          Enabled = False
          TabOrder = 7
        end
        object chConvertLZH: TCheckBox
          Left = 8
          Top = 204
          Width = 81
          Height = 17
          Caption = 'LZH'
          Enabled = False
          TabOrder = 8
        end
        object chConvertLZS: TCheckBox
          Left = 8
          Top = 226
          Width = 81
          Height = 17
          Caption = 'LZS'
          Enabled = False
          TabOrder = 9
        end
        object chConvertPAK: TCheckBox
          Left = 8
          Top = 248
          Width = 81
          Height = 17
          Caption = 'PAK'
          Enabled = False
          TabOrder = 10
        end
        object chConvertRAR: TCheckBox
          Left = 8
          Top = 270
          Width = 81
          Height = 17
          Caption = 'RAR'
          Enabled = False
          TabOrder = 11
        end
        object chConvertUC2: TCheckBox
          Left = 8
          Top = 292
          Width = 81
          Height = 17
          Caption = 'UC2'
          Enabled = False
          TabOrder = 12
        end
        object chConvertYAC: TCheckBox
          Left = 8
          Top = 314
          Width = 81
          Height = 17
          Caption = 'YAC'
          Enabled = False
          TabOrder = 15
        end
        object chConvertZIP: TCheckBox
          Left = 8
          Top = 336
          Width = 81
          Height = 17
          Caption = 'ZIP'
          Enabled = False
          TabOrder = 13
        end
        object chConvertZOO: TCheckBox
          Left = 8
          Top = 358
          Width = 81
          Height = 17
          Caption = 'ZOO'
          Enabled = False
          TabOrder = 14
        end
      end
      object Panel2: TPanel
        Left = 97
        Top = 0
        Width = 446
        Height = 385
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 1
        object paExclude: TPanel
          Left = 0
          Top = 0
          Width = 446
          Height = 57
          Align = alTop
          TabOrder = 0
          OnExit = paExcludeExit
          object chExclude: TCheckBox
            Left = 8
            Top = 6
            Width = 200
            Height = 17
            Caption = 'Exclude Masks'
            OnClick = chExcludeClick
            TabOrder = 0
          end
          object edExclude: TEdit
            Left = 16
            Top = 28
            Width = 414
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 1
          end
        end
        object paWork: TPanel
          Left = 0
          Top = 57
          Width = 446
          Height = 57
          Align = alTop
          TabOrder = 1
          OnExit = paWorkExit
          object chWork: TCheckBox
            Left = 8
            Top = 6
            Width = 200
            Height = 17
            Caption = 'Working Directory'
            OnClick = chWorkClick
            TabOrder = 0
          end
          object edWork: TEdit
            Left = 16
            Top = 28
            Width = 414
            Height = 21
            Color = clSilver
            Enabled = False
            Hint = 'Enter a directory or double click to execute Open dialog'
            ParentShowHint = False
            ShowHint = True
            OnDblClick = edWorkDblClick
            TabOrder = 1
          end
        end
        object paPre: TPanel
          Left = 0
          Top = 114
          Width = 446
          Height = 57
          Align = alTop
          TabOrder = 2
          OnExit = paPreExit
          object chPre: TCheckBox
            Left = 8
            Top = 6
            Width = 200
            Height = 17
            Caption = 'Pre-execute Command'
            OnClick = chPreClick
            TabOrder = 0
          end
          object edPre: TEdit
            Left = 16
            Top = 28
            Width = 414
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 1
          end
        end
        object paPost: TPanel
          Left = 0
          Top = 171
          Width = 446
          Height = 57
          Align = alTop
          TabOrder = 3
          OnExit = paPostExit
          object chPost: TCheckBox
            Left = 8
            Top = 6
            Width = 200
            Height = 17
            Caption = 'Post-execute Command'
            OnClick = chPostClick
            TabOrder = 0
          end
          object edPost: TEdit
            Left = 16
            Top = 28
            Width = 414
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 1
          end
        end
      end
    end
    object taConfig: TTabSheet
      Caption = '&Config'
      object grSource: TGroupBox
        Left = 0
        Top = 0
        Width = 273
        Height = 385
        Align = alLeft
        Caption = 'Source'
        TabOrder = 0
        object chSourceDirectory: TCheckBox
          Left = 8
          Top = 18
          Width = 120
          Height = 17
          Caption = 'Directory Support'
          TabOrder = 0
        end
        object chSourceSystem: TCheckBox
          Left = 8
          Top = 38
          Width = 200
          Height = 17
          Caption = 'System and Hidden File Support'
          TabOrder = 1
        end
        object laSourceAdd: TLabel
          Left = 8
          Top = 62
          Width = 120
          Height = 13
          Caption = 'Add Command Path'
        end
        object edSourceAddPath: TEdit
          Left = 8
          Top = 78
          Width = 257
          Height = 21
          Hint = 'Enter Path or double click for Open Dialog'
          OnDblClick = edSourceAddPathDblClick
          TabOrder = 2
        end
        object Label1: TLabel
          Left = 8
          Top = 106
          Width = 120
          Height = 13
          Caption = 'Add Command Switches'
        end
        object edSourceAddSwitch: TEdit
          Left = 8
          Top = 122
          Width = 257
          Height = 21
          TabOrder = 3
        end
        object Label2: TLabel
          Left = 8
          Top = 150
          Width = 120
          Height = 13
          Caption = 'Extract Command Path'
        end
        object edSourceExtractPath: TEdit
          Left = 8
          Top = 166
          Width = 257
          Height = 21
          Hint = 'Enter Path or double click for Open Dialog'
          OnDblClick = edSourceExtractPathDblClick
          TabOrder = 4
        end
        object laSourceExtract: TLabel
          Left = 8
          Top = 194
          Width = 120
          Height = 13
          Caption = 'Extract Command Switches'
        end
        object edSourceExtractSwitch: TEdit
          Left = 8
          Top = 210
          Width = 257
          Height = 21
          TabOrder = 5
        end
      end
      object grTarget: TGroupBox
        Left = 273
        Top = 0
        Width = 270
        Height = 385
        Align = alClient
        Caption = 'Target (J)'
        TabOrder = 1
        object chTargetDirectory: TCheckBox
          Left = 8
          Top = 18
          Width = 120
          Height = 17
          Caption = 'Directory Support'
          TabOrder = 0
        end
        object chTargetSystem: TCheckBox
          Left = 8
          Top = 38
          Width = 200
          Height = 17
          Caption = 'System and Hidden File Support'
          TabOrder = 1
        end
        object laTargetAdd: TLabel
          Left = 8
          Top = 62
          Width = 120
          Height = 13
          Caption = 'Add Command Path'
        end
        object edTargetAddPath: TEdit
          Left = 8
          Top = 78
          Width = 257
          Height = 21
          Hint = 'Enter Path or double click for Open Dialog'
          OnDblClick = edTargetAddPathDblClick
          TabOrder = 2
        end
        object Label3: TLabel
          Left = 8
          Top = 106
          Width = 120
          Height = 13
          Caption = 'Add Command Switches'
        end
        object edTargetAddSwitch: TEdit
          Left = 8
          Top = 122
          Width = 257
          Height = 21
          TabOrder = 3
        end
        object laTargetExtract: TLabel
          Left = 8
          Top = 150
          Width = 120
          Height = 13
          Caption = 'Extract Command Path'
        end
        object edTargetExtractPath: TEdit
          Left = 8
          Top = 166
          Width = 257
          Height = 21
          Hint = 'Enter Path or double click for Open Dialog'
          OnDblClick = edTargetExtractPathDblClick
          TabOrder = 4
        end
        object Label4: TLabel
          Left = 8
          Top = 194
          Width = 120
          Height = 13
          Caption = 'Extract Command Switches'
        end
        object edTargetExtractSwitch: TEdit
          Left = 8
          Top = 210
          Width = 257
          Height = 21
          TabOrder = 5
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = '&Logger'
      object paLog: TPanel
        Left = 0
        Top = 0
        Width = 543
        Height = 50
        Align = alTop
        TabOrder = 0
        object chLog: TCheckBox
          Left = 8
          Top = 6
          Width = 137
          Height = 17
          Caption = 'Log Conversion Data'
          OnClick = chLogClick
          TabOrder = 0
        end
        object raLogOverwrite: TRadioButton
          Left = 8
          Top = 27
          Width = 73
          Height = 17
          Caption = 'Overwrite'
          Checked = True
          Enabled = False
          TabOrder = 1
        end
        object raLogAppend: TRadioButton
          Left = 88
          Top = 27
          Width = 65
          Height = 17
          Caption = 'Append'
          Enabled = False
          TabOrder = 2
        end
        object edLog: TEdit
          Left = 160
          Top = 14
          Width = 375
          Height = 21
          Hint = 'Enter Path or double click for Open Dialog'
          Color = clSilver
          Enabled = False
          OnDblClick = edLogDblClick
          OnKeyPress = edLogKeyPress
          TabOrder = 3
        end
      end
      object riLog: TRichEdit
        Left = 0
        Top = 50
        Width = 543
        Height = 335
        Align = alClient
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Lucida Console'
        Font.Style = []
        ParentFont = False
        ReadOnly = True
        ScrollBars = ssBoth
        TabOrder = 1
        WordWrap = False
      end
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 81
    Height = 413
    Align = alLeft
    BevelOuter = bvNone
    TabOrder = 0
    object shExplorer: TShape
      Left = 0
      Top = 0
      Width = 81
      Height = 49
      Align = alTop
      Brush.Color = clOlive
      Pen.Color = clYellow
    end
    object laNuvShadow: TLabel
      Left = 26
      Top = 9
      Width = 30
      Height = 33
      Caption = 'Nv'
      Font.Color = clBlack
      Font.Charset = SYMBOL_CHARSET
      Font.Height = -27
      Font.Name = 'Symbol'
      Font.Style = []
      ParentFont = False
      Transparent = True
    end
    object laNuv: TLabel
      Left = 24
      Top = 7
      Width = 30
      Height = 33
      Hint = 'Click for Explorer'
      Caption = 'Nv'
      Font.Color = clYellow
      Font.Charset = SYMBOL_CHARSET
      Font.Height = -27
      Font.Name = 'Symbol'
      Font.Style = []
      ParentFont = False
      Transparent = True
      OnMouseUp = laNuvMouseUp
    end
    object grCommand: TGroupBox
      Left = 0
      Top = 49
      Width = 81
      Height = 364
      Align = alClient
      Caption = 'Target'
      TabOrder = 0
      object raARC: TRadioButton
        Left = 8
        Top = 18
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'ARC'
        TabOrder = 0
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raARJ: TRadioButton
        Left = 8
        Top = 44
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'ARJ'
        TabOrder = 1
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raDWC: TRadioButton
        Left = 8
        Top = 70
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'DWC'
        TabOrder = 2
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raHYP: TRadioButton
        Left = 8
        Top = 96
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'HYP'
        TabOrder = 3
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raJAR: TRadioButton
        Left = 8
        Top = 122
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'JAR'
        Checked = True
        TabOrder = 4
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raLZH: TRadioButton
        Left = 8
        Top = 148
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'LZH'
        TabOrder = 5
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raLZS: TRadioButton
        Left = 8
        Top = 174
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'LZS'
        TabOrder = 6
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raPAK: TRadioButton
        Left = 8
        Top = 200
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'PAK'
        TabOrder = 7
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raRAR: TRadioButton
        Left = 8
        Top = 226
        Width = 65
        Height = 17
        Caption = 'RAR'
        TabOrder = 8
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raUC2: TRadioButton
        Left = 8
        Top = 252
        Width = 65
        Height = 17
        Caption = 'UC2'
        TabOrder = 9
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raYC: TRadioButton
        Left = 8
        Top = 278
        Width = 65
        Height = 17
        Caption = 'YAC'
        TabOrder = 10
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raZIP: TRadioButton
        Left = 8
        Top = 304
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'ZIP'
        TabOrder = 11
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
      object raZOO: TRadioButton
        Left = 8
        Top = 330
        Width = 65
        Height = 17
        Hint = 'Click to view command, double click to execute conversion'
        Caption = 'ZOO'
        TabOrder = 12
        OnClick = ClickTarget
        OnDblClick = raARCDblClick
      end
    end
  end
  object meMain: TMainMenu
    Left = 560
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object LoadConfiguration1: TMenuItem
        Caption = '&Load Configuration'
        OnClick = LoadConfiguration1Click
      end
      object SaveConfiguration1: TMenuItem
        Caption = '&Save Configuration'
        OnClick = SaveConfiguration1Click
      end
      object SaveConfigurationAs: TMenuItem
        Caption = 'Save Configuration &As'
        OnClick = SaveConfigurationAsClick
      end
      object Exit1: TMenuItem
        Caption = '&Exit'
        OnClick = Exit1Click
      end
    end
    object OptionMenu: TMenuItem
      Caption = '&Options'
      object AutoSave: TMenuItem
        Caption = 'Auto &Save Current State'
        Checked = True
        OnClick = AutoSaveClick
      end
      object AutoLoad: TMenuItem
        Caption = 'Auto &Load Previous State'
        OnClick = AutoLoadClick
      end
      object AutoReArj: TMenuItem
        Caption = 'Auto Save &ReArj.CFG'
        Checked = True
        OnClick = AutoReArjClick
      end
      object ShowHints: TMenuItem
        Caption = 'Show &Hints'
        Checked = True
        OnClick = ShowHintsClick
      end
      object ViewOutput: TMenuItem
        Caption = '&View Output'
        OnClick = ViewOutputClick
      end
    end
    object Help3: TMenuItem
      Caption = '&Help'
      object Contents3: TMenuItem
        Caption = '&Contents'
        Enabled = False
      end
      object SearchforHelpOn2: TMenuItem
        Caption = '&Search for Help On...'
        Enabled = False
      end
      object HowtoUseHelp2: TMenuItem
        Caption = '&How to Use Help'
        Enabled = False
      end
      object About2: TMenuItem
        Caption = '&About...'
        OnClick = About2Click
      end
    end
  end
  object diOpen: TOpenDialog
    Left = 592
    Top = 8
  end
  object diSave: TSaveDialog
    Left = 592
    Top = 40
  end
end
